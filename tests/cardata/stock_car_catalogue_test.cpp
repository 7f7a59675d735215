/*
 * Checks the car catalogue two ways. The first test runs lookupStockCar on a reused entry, showing
 * that an index outside the table leaves the entry as it was, while a heading or blank row clears
 * it. The other tests walk every catalogue row against the four language lists so that the empty
 * rows sit exactly where every list holds a heading or a blank line. Each filled row must name its
 * three model files and either all four engine sounds or none, and catalogueRow throws on indices
 * outside the table.
 */
#include "cardata/stock_car_catalogue.h"

#include "cardata/stock_car_lists.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace stockcars {
namespace {

// A default entry, which every field compares equal to when a lookup clears the entry.
const StockCarEntry kEmpty{};
// The expected entry for index 1. Earlier lookups use this index so that a kept entry can be told
// apart from a cleared one.
const StockCarEntry kBoltAceCoupeBlue{"fordtco00.4ds", "fordtco10.4ds", "fordTrun.4ds", "fordT_on.wav",
                                      "fordT_off.wav", "fordT_0.wav",   "fordT_1.wav",  "horn11.wav"};

TEST(LookupStockCar, SetsOrKeepsTheEntry)
{
    struct Case {
        const char* what;
        std::optional<int> before;  // a lookup done first
        int index;
        StockCarEntry expected;
    };
    const std::vector<Case> cases{
        {"-1 keeps a fresh entry empty", std::nullopt, -1, kEmpty},
        {"-1 keeps the previous car", 1, -1, kBoltAceCoupeBlue},
        {"-2 keeps the previous car", 1, -2, kBoltAceCoupeBlue},
        {"INT_MIN keeps the previous car", 1, INT_MIN, kBoltAceCoupeBlue},
        {"208 keeps the previous car", 1, 208, kBoltAceCoupeBlue},
        {"a large index keeps the previous car", 1, 100000, kBoltAceCoupeBlue},
        {"INT_MAX keeps the previous car", 1, INT_MAX, kBoltAceCoupeBlue},
        {"heading 0 empties a car", 1, 0, kEmpty},
        {"blank row 31 empties a car", 1, 31, kEmpty},
        {"stem sounds and derived model file 2", std::nullopt, 1, kBoltAceCoupeBlue},
        {"model file 2 given: 33",
         std::nullopt,
         33,
         {"ForAca00.4ds", "ForAca11.4ds", "coupe.4ds", "fordA_on.wav", "fordA_off.wav", "fordA_0.wav", "fordA_1.wav",
          "horn1.wav"}},
        {"model file 2 given: 36",
         std::nullopt,
         36,
         {"ForAca03.4ds", "ForAca10.4ds", "coupe.4ds", "fordA_on.wav", "fordA_off.wav", "fordA_0.wav", "fordA_1.wav",
          "horn1.wav"}},
        {"model file 2 equal to model file 1",
         std::nullopt,
         145,
         {"chev00.4ds", "chev00.4ds", "fordor.4ds", "chev6_on.wav", "chev6_off.wav", "chev6_0.wav", "chev6_1.wav",
          "horn10.wav"}},
        {"four sound names and no horn empty the horn",
         1,
         85,
         {"miller00.4ds", "miller10.4ds", "millerRacing.4ds", "bug_on.wav", "bug_off.wav", "miller_0.wav",
          "miller_1.wav", ""}},
        {"no engine sounds empty the sounds",
         1,
         189,
         {"Flamer00.4ds", "Flamer10.4ds", "FlamerCRASH.4ds", "", "", "", "", "horn13.wav"}},
        {"last row",
         std::nullopt,
         207,
         {"phantomtaxi00.4ds", "phantomtaxi10.4ds", "phantom.4ds", "phant_on.wav", "phant_off.wav", "phant_0.wav",
          "phant_1.wav", "horn14.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new entry for each case, so that no case sees what the previous case's lookup left
        // behind.
        StockCarEntry entry;
        if (c.before)
            lookupStockCar(*c.before, entry);
        // For a case with a "before" index, the entry already holds row 1. Indices -1, INT_MIN,
        // 208 and INT_MAX must leave it as it is, while 0 and 31 must empty it.
        lookupStockCar(c.index, entry);
        EXPECT_EQ(entry, c.expected);
    }
}

// A list text counts as a header when it is empty, as a blank row is, or when it starts with
// "[--", as a heading does.
bool isListHeaderText(const std::string& text)
{
    return text.empty() || text.starts_with("[--");
}

TEST(StockCarCatalogue, HeaderRowsAreExactlyTheListsHeadingsAndBlankRows)
{
    const std::set<int> headings{0,   32,  62,  84,  87,  92,  97,  101, 105, 111,
                                 117, 128, 136, 150, 153, 161, 165, 171, 180, 188};
    const std::set<int> blankRows{31,  61,  83,  86,  91,  96,  100, 104, 110, 116,
                                  127, 135, 149, 152, 160, 164, 170, 179, 187};
    int headerRowCount = 0;
    for (int index = 0; index < kRowCount; ++index) {
        SCOPED_TRACE("index " + std::to_string(index));
        const StockCarEntry& row = catalogueRow(index);
        // Catalogue rows for headings and blank rows carry no file names at all, so equality with
        // a default entry marks them.
        const bool emptyInCatalogue = row == StockCarEntry{};
        bool headerInEveryList = true;
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::string& text = stockCarList(static_cast<Language>(language)).at(index);
            headerInEveryList = headerInEveryList && isListHeaderText(text);
            // Each language is checked on its own, so that a heading must open with "[--" in every
            // list and only at the listed indices.
            EXPECT_EQ(text.starts_with("[--"), headings.contains(index)) << text;
            EXPECT_EQ(text.empty(), blankRows.contains(index)) << text;
        }
        // The catalogue and the lists must agree: a row is empty exactly when all four languages
        // show a header there.
        EXPECT_EQ(emptyInCatalogue, headerInEveryList);
        EXPECT_EQ(isHeaderRow(index), emptyInCatalogue);
        if (emptyInCatalogue) {
            ++headerRowCount;
            continue;
        }
        EXPECT_FALSE(row.modelFile1.empty());
        EXPECT_FALSE(row.modelFile2.empty());
        EXPECT_FALSE(row.damageModel.empty());
        const bool hasEngineSounds = !row.engineStartSound.empty();
        // The four engine sounds are all present or all absent. The horn is left out of this
        // check, because row 85 has engine sounds and no horn.
        EXPECT_EQ(row.engineStopSound.empty(), !hasEngineSounds);
        EXPECT_EQ(row.engineBaseToneSound.empty(), !hasEngineSounds);
        EXPECT_EQ(row.accelerationSound.empty(), !hasEngineSounds);
    }
    // The 20 headings and 19 blank rows above make 39 empty rows.
    EXPECT_EQ(headerRowCount, 39);
}

TEST(StockCarCatalogue, RowOutsideTheCatalogueIsRefused)
{
    // catalogueRow refuses an index outside the table, unlike lookupStockCar, which quietly keeps
    // its entry.
    EXPECT_THROW(catalogueRow(-1), std::out_of_range);
    EXPECT_THROW(catalogueRow(kRowCount), std::out_of_range);
}

}  // namespace
}  // namespace stockcars
