#include "ui/car_list_table.h"

#include <QSignalBlocker>
#include <QTableWidget>

#include <array>

namespace ui {

bool loadCarListInto(Dialogs& dialogs, const std::string& path, carlist::CarList& rows)
{
    return takeLoadedCarList(dialogs, carlist::loadCarList(path), rows);
}

bool takeLoadedCarList(Dialogs& dialogs, carlist::LoadResult loaded, carlist::CarList& rows)
{
    if (!loaded.rows) {
        dialogs.showIoError(QString::fromStdString(loaded.errorMessage));
        return false;
    }
    rows = std::move(*loaded.rows);
    return true;
}

void showCarListRows(QTableWidget* table, const carlist::CarList& rows)
{
    table->setRowCount(static_cast<int>(rows.size()));
    // Every new item would tell the view of its change on its own; it paints them all at once.
    const QSignalBlocker quiet(table->model());
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const carlist::CarListRow& carRow = rows[row];
        static const std::string none;
        const std::array<const std::string*, 3> cells = {&carRow.caption,
                                                         carRow.subItems.size() > 0 ? &carRow.subItems[0] : &none,
                                                         carRow.subItems.size() > 1 ? &carRow.subItems[1] : &none};
        for (int column = 0; column < 3; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString::fromStdString(*cells[column])));
    }
    table->viewport()->update();
}

}  // namespace ui
