#include "ui/car_list_table.h"

#include <QTableWidget>

#include <array>

namespace ui {

bool loadCarListInto(Dialogs& dialogs, const std::string& path, carlist::CarList& rows)
{
    carlist::LoadResult result = carlist::loadCarList(path);
    if (!result.rows) {
        dialogs.showIoError(QString::fromStdString(result.errorMessage));
        return false;
    }
    rows = std::move(*result.rows);
    return true;
}

void showCarListRows(QTableWidget* table, const carlist::CarList& rows)
{
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const carlist::CarListRow& carRow = rows[row];
        const std::array<std::string, 3> cells = {carRow.caption, carRow.subItems.size() > 0 ? carRow.subItems[0] : std::string(),
                                                  carRow.subItems.size() > 1 ? carRow.subItems[1] : std::string()};
        for (int column = 0; column < 3; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString::fromStdString(cells[column])));
    }
}

}  // namespace ui
