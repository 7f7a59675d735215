#pragma once
// A game folder laid out as the run command lays one out, whose car list file holds a given number
// of rows of stock cars that no benchmark records onto (IDs beyond the catalogue).
#include "cardata/car_list_file.h"
#include "tests/support/game_folder.h"

#include <string>

namespace bench {

class CarListGameFolder : public testing_support::GameFolder {
public:
    explicit CarListGameFolder(int rowCount) : GameFolder(Layout::WorkbenchPlaced)
    {
        writeFile("tolvane/tolvane.ini", "[language]\r\nlang=en\r\n");
        if (rowCount == 0)
            return;
        carlist::CarList rows;
        for (int row = 0; row < rowCount; ++row)
            rows.push_back({"Car " + std::to_string(row), {"", std::to_string(1000 + row)}, 0});
        writeFile("tolvane/cars/carlist.sav", carlist::serializeCarList(rows));
    }
};

}  // namespace bench
