#include "cardata/car_list_rows.h"

#include "platform/ascii.h"
#include "platform/number.h"

#include <algorithm>

namespace carlist {
namespace {

void appendRow(CarList& rows, int stockCarIndex, const std::string& label, const std::string& name)
{
    rows.push_back({name, {label, std::to_string(stockCarIndex)}, 0});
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
    if (listed == idsBefore.end())
        appendRow(rows, stockCarIndex, label, name);
    else
        rows.at(static_cast<std::size_t>(listed - idsBefore.begin())).caption = name;
}

}  // namespace carlist
