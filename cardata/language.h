#pragma once
// The languages of both programs, in their fixed order.

namespace languages {

enum class Language { German = 0, English = 1, Czech = 2, French = 3 };
constexpr int kLanguageCount = 4;

}  // namespace languages
