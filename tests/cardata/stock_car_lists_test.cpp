/*
 * Pins down the per-language car name lists and the combined workbench rows. It checks sample
 * texts by language and index, the one row that ends in a blank, and that the only non-ASCII
 * characters in any list are five letters. It also checks that each workbench row puts the German,
 * English and Czech colour words together, or keeps a single name where a row has no colours.
 */
#include "cardata/stock_car_lists.h"

#include "cardata/stock_car_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace stockcars {
namespace {

// All four languages, in the order the whole-list tests walk them.
const std::vector<Language> kLanguages{Language::German, Language::English, Language::Czech, Language::French};

TEST(StockCarLists, Texts)
{
    struct Case {
        Language language;
        int index;
        std::string text;
    };
    const std::vector<Case> cases{
        {Language::German, 107, "Crusader Chromium Forder (pink)"},
        {Language::English, 107, "Crusader Chromium Forder (purple)"},
        {Language::Czech, 5, "Bolt Ace Coupe (cervené)"},
        {Language::Czech, 88, "Velmo Speedster (stríbrné)"},
        {Language::French, 2, "Bolt Ace Coupe (bleu foncé)"},
        {Language::German, 88, "Velmo Speedster (silber)"},
        {Language::English, 85, "Brubaker 4WD"},
        {Language::German, 0, "[--Bolt Ace--]"},
        {Language::French, 0, "[--Bolt Ace--]"},
        {Language::German, 180, "[--andere Autos--]"},
        {Language::English, 180, "[--other cars--]"},
        {Language::Czech, 180, "[--jiná auta--]"},
        {Language::French, 180, "[--autres voitures--]"},
        {Language::German, 188, "[--Prototypen--]"},
        {Language::Czech, 188, "[--prototypy--]"},
        {Language::French, 188, "[--prototypes--]"},
        {Language::English, 31, ""},
        {Language::German, 207, "Manta Taxi"},
    };
    for (const Case& c : cases) {
        // The language is shown by its enum number, so a failure names the list and the row it
        // came from.
        SCOPED_TRACE("language " + std::to_string(static_cast<int>(c.language)) + ", index " + std::to_string(c.index));
        EXPECT_EQ(stockCarList(c.language).at(c.index), c.text);
    }
}

TEST(StockCarLists, OnlyRow142HasAnOuterBlank)
{
    for (const Language language : kLanguages) {
        const std::vector<std::string>& list = stockCarList(language);
        // ASSERT stops the test on a wrong size, so the unchecked list[index] below never reads
        // past the end.
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kRowCount));
        for (int index = 0; index < kRowCount; ++index) {
            const std::string& text = list[index];
            SCOPED_TRACE(text);
            EXPECT_FALSE(text.starts_with(' '));
            // Only index 142 ends with a blank, and it does so in every language. No text in any
            // list starts with one.
            EXPECT_EQ(text.ends_with(' '), index == 142);
        }
    }
    // Pins down the exact German text of the row with the trailing blank.
    EXPECT_EQ(stockCarList(Language::German)[142], "Schubert Extra Six Tudor (weiß) ");
}

// The UTF-8 sequences of the characters outside ASCII.
std::set<std::string> nonAsciiCharacters(const std::string& text)
{
    std::set<std::string> found;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of a UTF-8 sequence. A byte below 0x80 is a single ASCII
        // byte, below 0xE0 starts a two-byte sequence, below 0xF0 a three-byte one, and anything
        // else a four-byte one. For example, "ß" starts with 0xC3, so length is 2 and both bytes
        // are taken.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length > 1)
            found.insert(text.substr(i, length));
        i += length;
    }
    return found;
}

TEST(StockCarLists, OnlyFiveLettersLieOutsideAscii)
{
    std::set<std::string> found;
    for (const Language language : kLanguages)
        for (const std::string& text : stockCarList(language))
            found.merge(nonAsciiCharacters(text));
    // All lists together may use only these five letters outside ASCII. A new accented letter in
    // any language fails here.
    EXPECT_EQ(found, (std::set<std::string>{"ü", "ß", "é", "í", "á"}));
}

TEST(InitialWorkbenchRows, NameThreeColourWordsExceptTheRowsThatDiffer)
{
    const std::vector<std::string>& rows = initialWorkbenchRows();
    // ASSERT stops the test on a wrong size, so the at() calls below cannot throw for a short
    // table.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRowCount));
    struct Case {
        int index;
        std::string text;
    };
    // A coloured row joins three colour words in German, English and Czech order. A heading joins
    // the headings of those languages. Rows 85, 173, 177 and 207 keep a single text.
    const std::vector<Case> cases{
        {0, "[--Bolt Ace--]"},
        {1, "Bolt Ace Coupe (blau, blue, modré)"},
        {31, ""},
        {85, "Brubaker 4WD"},
        {107, "Crusader Chromium Forder (pink, purple, ruzové)"},
        {141, "Schubert Extra Six Tudor (grün, geen, zelené)"},
        {142, "Schubert Extra Six Tudor (weiß, white, bílé) "},
        {166, "Ulver Airstream Fordor (grün-gelb, yellow-green, tmavozluté)"},
        {167, "Ulver Airstream Fordor (dunkelgrün, darkgreen, tmavozelené)"},
        {168, "Ulver Airstream Tudor (grün-gelb, yellow-green, tmavozluté)"},
        {173, "Wrght Coupe (rot)"},
        {177, "Wright Fordor (rot)"},
        {180, "[--andere Autos----other cars----jiná auta--]"},
        {188, "[--Prototypen----prototypes----prototypy]"},
        {207, "Manta Taxi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows.at(c.index), c.text) << "index " << c.index;
}

}  // namespace
}  // namespace stockcars
