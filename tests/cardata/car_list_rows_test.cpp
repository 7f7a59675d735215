// Naming the car list rows of a replaced stock car.
#include "cardata/car_list_rows.h"

#include "platform/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using carlist::CarList;
using carlist::CarListRow;
using testing::ElementsAre;

CarListRow row(const std::string& caption, const std::string& id)
{
    // Rows built here carry their ID as the second sub-item, where idsOf looks.
    return {caption, {"label", id}, 0};
}

TEST(CarListRows, AnEmptyNameBecomesNoName)
{
    EXPECT_EQ(carlist::carNameOrDefault(""), "(no name)");
    EXPECT_EQ(carlist::carNameOrDefault(" "), " ");
    EXPECT_EQ(carlist::carNameOrDefault("Speedster"), "Speedster");
}

TEST(CarListRows, EveryRowWhoseIdReadsAsTheIndexTakesTheName)
{
    // " 7" and "$7" both read as 7 and take the new caption while "5" does not; sub-items stay as
    // they were.
    CarList rows{row("a", "7"), row("b", "5"), row("c", " 7"), row("d", "$7")};
    carlist::nameEveryRowOfStockCar(rows, 7, "Bolt", "new");
    EXPECT_THAT(rows, ElementsAre(row("new", "7"), row("b", "5"), row("new", " 7"), row("new", "$7")));

    // No row reads as 88, so a row is appended with the new name as caption and the old name and
    // the ID as sub-items.
    carlist::nameEveryRowOfStockCar(rows, 88, "Speedster", "other");
    EXPECT_EQ(rows.back(), (CarListRow{"other", {"Speedster", "88"}, 0}));
}

TEST(CarListRows, AnUnreadableIdLeavesEveryRowAsItWas)
{
    const CarList before{row("a", "7"), row("b", "abc")};
    CarList rows = before;
    // The unreadable "abc" comes after the matching "7", yet the first row keeps its caption, so
    // every ID is read before any row is renamed.
    EXPECT_THROW(carlist::nameEveryRowOfStockCar(rows, 7, "Bolt", "new"), platform::ConvertError);
    EXPECT_EQ(rows, before);

    rows.push_back({"c", {"label only"}, 0});
    // A row without a second sub-item has no ID, which idsOf reports as ListIndexError.
    EXPECT_THROW(carlist::idsOf(rows), platform::ListIndexError);
}

TEST(CarListRows, OnlyTheFirstRowWithTheIdAsTextTakesTheName)
{
    // Here IDs match as text: "07" is passed over and only the first "7" is renamed.
    CarList rows{row("a", "07"), row("b", "7"), row("c", "7")};
    const std::vector<std::string> idsBefore = carlist::idsOf(rows);
    carlist::nameFirstRowOfStockCar(rows, idsBefore, 7, "Bolt", "new");
    EXPECT_THAT(rows, ElementsAre(row("a", "07"), row("new", "7"), row("c", "7")));

    // Both calls look in idsBefore, which lacks 88, so each appends its own row.
    carlist::nameFirstRowOfStockCar(rows, idsBefore, 88, "Speedster", "new");
    carlist::nameFirstRowOfStockCar(rows, idsBefore, 88, "Speedster", "again");  // the ID was not there before
    EXPECT_THAT(rows,
                ElementsAre(row("a", "07"), row("new", "7"), row("c", "7"), CarListRow{"new", {"Speedster", "88"}, 0},
                            CarListRow{"again", {"Speedster", "88"}, 0}));
}

}  // namespace
