// The car list file behind the car list page's list: reading, writing and relabelling it.
#include "workbench/main_window.h"

#include "workbench/core/game_paths.h"
#include "platform/files.h"
#include "platform/number.h"

#include <QComboBox>
#include <QTableWidget>

namespace workbench {

bool TForm1::LoadListView(const std::string& path)
{
    carlist::LoadResult result = carlist::loadCarList(path);
    if (!result.rows) {
        dialogs_->showIoError(QString::fromStdString(result.errorMessage));
        return false;
    }
    carList_ = std::move(*result.rows);
    showCarListRows();
    return true;
}

void TForm1::SaveListView(const std::string& path)
{
    carlist::saveCarList(path, carList_);
}

void TForm1::ReloadCarList()
{
    const std::string path = gamePath(kCarListFile);
    if (!platform::fileExists(path))
        return;
    carList_.clear();
    showCarListRows();
    if (!LoadListView(path))
        return;
    // Rows before a faulty one keep their new labels, as the list shows them.
    struct ShowOnExit {
        TForm1* form;
        ~ShowOnExit() { form->showCarListRows(); }
    } showOnExit{this};
    for (carlist::CarListRow& row : carList_) {
        const int index = platform::toInt(carlist::idOf(row));
        row.subItems[0] = index >= 0 && index < ComboBox1->count() ? ComboBox1->itemText(index).toStdString() : std::string();
    }
    SaveListView(path);
}

void TForm1::showCarListRows()
{
    const int selected = selectedCarListRow();
    ListView1->setRowCount(static_cast<int>(carList_.size()));
    for (int row = 0; row < static_cast<int>(carList_.size()); ++row) {
        const carlist::CarListRow& carRow = carList_[row];
        const std::array<std::string, 3> cells = {carRow.caption, carRow.subItems.size() > 0 ? carRow.subItems[0] : std::string(),
                                                  carRow.subItems.size() > 1 ? carRow.subItems[1] : std::string()};
        for (int column = 0; column < 3; ++column)
            ListView1->setItem(row, column, new QTableWidgetItem(QString::fromStdString(cells[column])));
    }
    if (selected >= 0 && selected < ListView1->rowCount())
        ListView1->selectRow(selected);
}

int TForm1::selectedCarListRow() const
{
    const QList<QTableWidgetItem*> items = ListView1->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

}  // namespace workbench
