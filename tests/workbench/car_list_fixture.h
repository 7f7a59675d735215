#pragma once
// A workbench window whose car list file holds given cars before it starts.
#include "tests/support/table_cells.h"
#include "tests/workbench/workbench_fixture.h"
#include "cardata/car_list_file.h"

#include <string>
#include <vector>

namespace testing_support {

struct Car {
    std::string name;
    std::string id;
};

class CarListTest : public WorkbenchTest {
protected:
    // The start-up's reload gives the rows their stock car labels.
    void writeCarList(const std::vector<Car>& cars)
    {
        carlist::CarList rows;
        for (const Car& car : cars)
            rows.push_back({car.name, {"", car.id}, 0});
        game.writeFile(kCarListFile, carlist::serializeCarList(rows));
    }

    // "name/ID" of each row the list shows, top down.
    std::vector<std::string> shownCars() const
    {
        const ui::CarListTable* list = form->ListView1;
        std::vector<std::string> cars;
        for (int row = 0; row < list->rowCount(); ++row)
            cars.push_back((cellText(list, row, 0) + "/" + cellText(list, row, 2)).toStdString());
        return cars;
    }

    // The same for the car list file.
    std::vector<std::string> savedCars() const
    {
        const carlist::LoadResult saved = carlist::parseCarList(game.readFile(kCarListFile), "carlist.sav");
        std::vector<std::string> cars;
        for (const carlist::CarListRow& row : saved.rows.value())
            cars.push_back(row.caption + "/" + row.subItems.at(1));
        return cars;
    }

    std::vector<int> selectedStockCars() const
    {
        std::vector<int> rows;
        for (int row = 0; row < form->ListBox12->count(); ++row)
            if (form->ListBox12->item(row)->isSelected())
                rows.push_back(row);
        return rows;
    }

    bool showsPage(const QFrame* panel) const { return panel->isVisibleTo(form.get()); }

    static constexpr const char* kCarListFile = "tolvane/cars/carlist.sav";
};

}  // namespace testing_support
