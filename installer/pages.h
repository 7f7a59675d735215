#pragma once
// The captions of the wizard's notebook pages, by which the program switches them. They stay
// German; the names that assistive technology reads follow the language.
#include <QLatin1String>

namespace installer::pages {

inline constexpr QLatin1String kLanguage("Sprache");
inline constexpr QLatin1String kIntro("Einleitung");
inline constexpr QLatin1String kChoice("Waehlen");
inline constexpr QLatin1String kMultiChoice("Mehrfachauswahl");
inline constexpr QLatin1String kOptions("Advanced");
inline constexpr QLatin1String kDone("Fertig");
inline constexpr QLatin1String kError("Fehler");
inline constexpr QLatin1String kCarList("Autoliste");

}  // namespace installer::pages
