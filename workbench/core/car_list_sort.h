#pragma once
// The order of the car list page's list when a column header is clicked.
#include "cardata/car_list_file.h"

#include <cstddef>
#include <string>
#include <vector>

namespace workbench {

// Negative, zero or positive as a sorts before, with or after b: character by character in
// Windows-1252, the letters a-z taken as A-Z and every other character by its code, so that
// "Ä" follows every ASCII character; a text that is the start of the other comes first.
// Every column compares as text, the ID column too ("10" before "9").
int compareCarListTexts(const std::string& a, const std::string& b);

// Sorts the rows by the texts of a column (0 the name, 1 the stock car label, 2 the ID),
// reversed when descending; rows whose texts compare equal keep their order. Returns, for each
// new position, the position the row had before.
std::vector<std::size_t> sortCarList(carlist::CarList& rows, int column, bool descending);

}  // namespace workbench
