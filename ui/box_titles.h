#pragma once
// The fixed box titles, the same in every language; the Qt dialogs show them and the scripted
// dialogs of the tests record them.
#include <QLatin1String>

namespace ui {

inline constexpr QLatin1String informationTitle("Information");
inline constexpr QLatin1String warningTitle("Warning");
inline constexpr QLatin1String ioErrorTitle("I/O Error");

}  // namespace ui
