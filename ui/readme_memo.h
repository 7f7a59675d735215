#pragma once
// The installer's readme memo. The builder wraps the modder's readme at this memo's width in
// this font, so that the installer shows each readme line as one line.
#include <QFont>

namespace ui {

inline constexpr int kReadmeMemoWidth = 341;
inline constexpr int kReadmeMemoHeight = 113;

// "MS Sans Serif" at 8 points, as the installer's window has it (Liberation Sans stands in).
QFont readmeMemoFont();

}  // namespace ui
