// The car list file behind the car list page's list: reading, writing and relabelling it.
#include "workbench/main_window.h"

#include "ui/car_list_table.h"
#include "workbench/core/game_paths.h"
#include "platform/files.h"
#include "platform/number.h"

#include <QComboBox>
#include <QTableWidget>

namespace workbench {

bool TForm1::LoadListView(const std::string& path)
{
    if (!ui::loadCarListInto(*dialogs_, path, carList_))
        return false;
    showCarListRows();
    return true;
}

void TForm1::SaveListView(const std::string& path)
{
    carlist::saveCarList(path, carList_);
}

void TForm1::ReloadCarList()
{
    const std::string path = gamePath(cardata::kCarListFile);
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
        row.subItems[0] =
            index >= 0 && index < ComboBox1->count() ? ComboBox1->itemText(index).toStdString() : std::string();
    }
    SaveListView(path);
}

void TForm1::showCarListRows()
{
    const int selected = selectedCarListRow();
    ui::showCarListRows(ListView1, carList_);
    if (selected >= 0 && selected < ListView1->rowCount())
        ListView1->selectRow(selected);
}

int TForm1::selectedCarListRow() const
{
    const QList<QTableWidgetItem*> items = ListView1->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

}  // namespace workbench
