/*
 * Checks the workbench text table across the four languages in kLanguages. Every slot needs a
 * non-empty text, line breaks must be CR LF pairs only, and Czech and French must differ from
 * English outside a list of exceptions. A few texts are pinned word for word, and the language
 * codes are fixed. allSlots, describe and occurrences are shared helpers: they list the slots,
 * name a failing language and slot, and count pieces of text.
 */
#include "workbench/texts/workbench_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace texts {
namespace {

// The languages every loop walks through; a language missing here is never checked by these tests.
constexpr Language kLanguages[] = {Language::German, Language::English, Language::Czech,
                                   Language::French};

// Builds the slots by casting 0 to kSlotCount - 1, so it relies on TextSlot values running without
// gaps from zero.
std::vector<TextSlot> allSlots()
{
    std::vector<TextSlot> slots;
    for (int i = 0; i < kSlotCount; ++i)
        slots.push_back(static_cast<TextSlot>(i));
    return slots;
}

// Labels a failure by language code and slot number, e.g. "de slot 12".
std::string describe(Language language, TextSlot slot)
{
    return std::string(languageCode(language)) + " slot " + std::to_string(static_cast<int>(slot));
}

// Counts matches that don't overlap, resuming the search just past each hit; "\r\n\r\n" holds two
// "\r\n".
int occurrences(const std::string& text, std::string_view piece)
{
    int count = 0;
    for (auto at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

TEST(WorkbenchTexts, EverySlotHasATextInEveryLanguage)
{
    for (Language language : kLanguages)
        for (TextSlot slot : allSlots())
            EXPECT_FALSE(slotText(language, slot).empty()) << describe(language, slot);
}

// A text passes only when its counts of "\r" and of "\n" both equal its count of "\r\n". So
// "a\r\nb\n" fails: it has one pair but two "\n".
TEST(WorkbenchTexts, LineBreaksAreAlwaysCrLf)
{
    for (Language language : kLanguages) {
        for (TextSlot slot : allSlots()) {
            const std::string& text = slotText(language, slot);
            const int lineBreaks = occurrences(text, "\r\n");
            EXPECT_EQ(occurrences(text, "\r"), lineBreaks) << describe(language, slot);
            EXPECT_EQ(occurrences(text, "\n"), lineBreaks) << describe(language, slot);
        }
    }
}

// Slots listed for a language may match English; every other slot of Czech and French must differ
// from the English text.
TEST(WorkbenchTexts, CzechAndFrenchAreTranslated)
{
    struct SameAsEnglish {
        Language language;
        std::vector<TextSlot> slots;
    };
    // Symbols and the program name, plus words French shares with English.
    const std::vector<SameAsEnglish> exceptions = {
        {Language::Czech,
         {TextSlot::BrowseCaption, TextSlot::ClearCaption, TextSlot::SwapPageButton}},
        {Language::French,
         {TextSlot::BrowseCaption, TextSlot::ClearCaption, TextSlot::SwapPageButton,
          TextSlot::WarningTitle, TextSlot::InfoPageButton}},
    };
    for (const SameAsEnglish& exception : exceptions) {
        for (TextSlot slot : allSlots()) {
            if (std::ranges::find(exception.slots, slot) != exception.slots.end())
                continue;
            EXPECT_NE(slotText(exception.language, slot), slotText(Language::English, slot))
                << describe(exception.language, slot);
        }
    }
}

// These exact texts are compared because other code matches against them, so a change in wording
// must keep them equal.
TEST(WorkbenchTexts, TextsThatOtherCodeDependsOn)
{
    struct Case {
        Language language;
        TextSlot slot;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Language::German, TextSlot::BuilderPageButton, "Setup-Datei\r\nerstellen"},
        {Language::Czech, TextSlot::BuilderPageButton, "Setup-soubor\r\nvytvorit"},
        {Language::Czech, TextSlot::CarListPageButton, "Seznam aut"},
        {Language::English, TextSlot::StockCarPrompt, "choose"},
        {Language::German, TextSlot::CarCountPrefix, "Es befinden sich "},
        {Language::German, TextSlot::ColourNameInputPrompt,
         "Gib der Datei einen Farbnamen, z.B. \"green\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slotText(c.language, c.slot), c.text) << describe(c.language, c.slot);

    // Only the ending is pinned: a line break, then "ersetzt: ".
    EXPECT_TRUE(slotText(Language::German, TextSlot::AddCarInputPrompt).ends_with("\r\nersetzt: "));
}

// The package page's damage model help must equal the swap page's. Its maps help must begin with
// the swap page's maps help and add more text.
TEST(WorkbenchTexts, PackageHelpRepeatsTheSwapPageHelp)
{
    for (Language language : kLanguages) {
        EXPECT_EQ(slotText(language, TextSlot::Help11PackageDamageModel),
                  slotText(language, TextSlot::Help6DamageModel))
            << languageCode(language);
        const std::string& mapsHelp = slotText(language, TextSlot::Help2MapsFiles);
        const std::string& packageMapsHelp = slotText(language, TextSlot::Help12PackageMapsFiles);
        EXPECT_TRUE(packageMapsHelp.starts_with(mapsHelp)) << languageCode(language);
        EXPECT_GT(packageMapsHelp.size(), mapsHelp.size()) << languageCode(language);
    }
}

TEST(WorkbenchTexts, LanguageCodes)
{
    EXPECT_STREQ(languageCode(Language::German), "de");
    EXPECT_STREQ(languageCode(Language::English), "en");
    EXPECT_STREQ(languageCode(Language::Czech), "cs");
    EXPECT_STREQ(languageCode(Language::French), "fr");
}

}  // namespace
}  // namespace texts
