#pragma once
// How a swap or an install names the car list rows of the stock cars that a car replaced, and
// how a car that the user chose is found again in rows that another program has written since.
#include "cardata/car_list_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace carlist {

// The name that a new or renamed row gets: the car's name, "(no name)" when it is empty.
std::string carNameOrDefault(const std::string& name);

// The IDs of the rows in row order; a row without one raises platform::ListIndexError.
std::vector<std::string> idsOf(const CarList& rows);

// Every row whose ID, read as a number, is the stock car index takes the name; when no row has
// it, a row (name, label, index) is appended. An ID that is no number raises
// platform::ConvertError, a row without one platform::ListIndexError; the rows stay as they were.
void nameEveryRowOfStockCar(CarList& rows, int stockCarIndex, const std::string& label, const std::string& name);

// The row at the first place where the index's text stands in idsBefore (the rows' IDs before
// the recording began, compared without regard to letter case) takes the name, and only that
// one; when the text stands nowhere, a row (name, label, index) is appended.
void nameFirstRowOfStockCar(CarList& rows, const std::vector<std::string>& idsBefore, int stockCarIndex,
                            const std::string& label, const std::string& name);

// Where the car of a row that stood at formerPlace stands in rows: at formerPlace while that row
// is still the same car (the same name and ID, whatever its label), else at the first row of the
// same car; nullopt when no row is.
std::optional<std::size_t> placeOfCar(const CarList& rows, const CarListRow& car, std::size_t formerPlace);

}  // namespace carlist
