/*
 * Renames or appends car list rows for the stock cars that a swap or install replaced, and finds a
 * chosen car again in rows written since. Each function matches rows by their ID sub-item in its
 * own way. nameEveryRowOfStockCar reads the ID as a number in the current rows.
 * nameFirstRowOfStockCar compares text without regard to case against IDs taken before recording.
 * placeOfCar compares the caption together with the ID.
 */
#include "cardata/car_list_rows.h"

#include "platform/ascii.h"
#include "platform/number.h"

#include <algorithm>

namespace carlist {
namespace {

void appendRow(CarList& rows, int stockCarIndex, const std::string& label, const std::string& name)
{
    // The sub-items are the label and then the index as text, so idOf finds the index at sub-item
    // 1. The image index is 0.
    rows.push_back({name, {label, std::to_string(stockCarIndex)}, 0});
}

bool isSameCar(const CarListRow& first, const CarListRow& second)
{
    // Both rows need an ID sub-item. The label at sub-item 0 is deliberately not compared.
    return first.caption == second.caption && first.subItems.size() > 1 && second.subItems.size() > 1 &&
           first.subItems[1] == second.subItems[1];
}

}  // namespace

std::string carNameOrDefault(const std::string& name)
{
    return name.empty() ? "(no name)" : name;
}

std::vector<std::string> idsOf(const CarList& rows)
{
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const CarListRow& row : rows)
        ids.push_back(idOf(row));
    return ids;
}

void nameEveryRowOfStockCar(CarList& rows, int stockCarIndex, const std::string& label, const std::string& name)
{
    // Every ID is read before a row changes.
    std::vector<std::size_t> matching;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (platform::toInt(idOf(rows[row])) == stockCarIndex)
            matching.push_back(row);
    for (std::size_t row : matching)
        rows[row].caption = name;
    if (matching.empty())
        appendRow(rows, stockCarIndex, label, name);
}

void nameFirstRowOfStockCar(CarList& rows, const std::vector<std::string>& idsBefore, int stockCarIndex,
                            const std::string& label, const std::string& name)
{
    const std::string indexText = std::to_string(stockCarIndex);
    const auto listed = std::find_if(idsBefore.begin(), idsBefore.end(), [&](const std::string& id) {
        return platform::equalsIgnoringCase(id, indexText);
    });
    // Positions come from idsBefore, so rows appended during the recording are never renamed here.
    // at() throws if rows has fewer rows than that position.
    if (listed == idsBefore.end())
        appendRow(rows, stockCarIndex, label, name);
    else
        rows.at(static_cast<std::size_t>(listed - idsBefore.begin())).caption = name;
}

std::optional<std::size_t> placeOfCar(const CarList& rows, const CarListRow& car, std::size_t formerPlace)
{
    // The former place is tried first, so that when a car is listed twice the copy the user chose
    // is kept while it has not moved.
    if (formerPlace < rows.size() && isSameCar(rows[formerPlace], car))
        return formerPlace;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const CarListRow& row) { return isSameCar(row, car); });
    return found == rows.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - rows.begin()));
}

}  // namespace carlist
