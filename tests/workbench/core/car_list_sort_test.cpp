// The order of the car list when a column header is clicked.
#include "workbench/core/car_list_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using workbench::compareCarListTexts;
using workbench::sortCarList;

int sign(int value)
{
    return (value > 0) - (value < 0);
}

TEST(CarListSortTest, ComparesCharacterByCharacterWithAsciiLettersFolded)
{
    struct Case {
        const char* first;
        const char* second;
        int order;  // -1: first sorts before second
    };
    const std::vector<Case> cases = {
        {"alpha", "Bravo", -1},
        {"ALPHA", "alpha", 0},
        {"Zulu", "Älpler", -1},   // Ä is 0xC4 in Windows-1252, after every ASCII character
        {"zulu", "Älpler", -1},
        {"é", "É", 1},            // only a-z are folded: é 0xE9, É 0xC9
        {"10", "9", -1},          // IDs compare as text too
        {"Auto", "Autobahn", -1}, // the start of a text comes first
        {"", "a", -1},
        {"_", "a", 1},            // a is taken as A (0x41), before _ (0x5F)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(sign(compareCarListTexts(c.first, c.second)), c.order);
        EXPECT_EQ(sign(compareCarListTexts(c.second, c.first)), -c.order);
    }
}

std::vector<std::string> names(const carlist::CarList& rows)
{
    std::vector<std::string> result;
    for (const carlist::CarListRow& row : rows)
        result.push_back(row.caption);
    return result;
}

TEST(CarListSortTest, SortsByTheColumnAndReportsWhereEachRowCameFrom)
{
    const carlist::CarList rows = {
        {"bravo", {"Bolt Ace Coupe (red)", "10"}, 0},
        {"Älpler", {"Bolt Ace Coupe (red)", "9"}, 0},
        {"alpha", {"Bolt Ace Coupe (blue)", "100"}, 0},
        {"Zulu", {}, 0},  // no sub-items: empty label and ID
    };
    struct Case {
        int column;
        bool descending;
        std::vector<std::string> names;
        std::vector<std::size_t> from;
    };
    const std::vector<Case> cases = {
        {0, false, {"alpha", "bravo", "Zulu", "Älpler"}, {2, 0, 3, 1}},
        {0, true, {"Älpler", "Zulu", "bravo", "alpha"}, {1, 3, 0, 2}},
        {2, false, {"Zulu", "bravo", "alpha", "Älpler"}, {3, 0, 2, 1}},
        // Equal labels keep their order, in both directions.
        {1, false, {"Zulu", "alpha", "bravo", "Älpler"}, {3, 2, 0, 1}},
        {1, true, {"bravo", "Älpler", "alpha", "Zulu"}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << (c.descending ? " descending" : " ascending"));
        carlist::CarList sorted = rows;
        EXPECT_EQ(sortCarList(sorted, c.column, c.descending), c.from);
        EXPECT_EQ(names(sorted), c.names);
    }
}

}  // namespace
