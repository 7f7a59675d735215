// The car list file behind the car list page's list: reading, writing and relabelling it.
#include "workbench/main_window.h"

#include "ui/car_list_loading.h"
#include "workbench/core/game_paths.h"
#include "platform/files.h"
#include "platform/number.h"

#include <QComboBox>
#include <QItemSelectionModel>

#include <algorithm>
#include <optional>

namespace workbench {
namespace {

// The same car: its name and ID, whatever label the reload gave it.
bool sameCar(const carlist::CarListRow& first, const carlist::CarListRow& second)
{
    return first.caption == second.caption && first.subItems.size() > 1 && second.subItems.size() > 1 &&
           first.subItems[1] == second.subItems[1];
}

}  // namespace

bool TForm1::LoadListView()
{
    return ui::takeLoadedCarList(*dialogs_, carListFile_.load(), carList_);
}

void TForm1::SaveListView()
{
    carListFile_.save(carList_);
}

void TForm1::ReloadCarList()
{
    if (!platform::fileExists(carListFile_.path()))
        return;
    carList_.clear();
    // Shown once at the end, also when the file is rejected (an empty list) or a faulty row ends
    // the relabelling: the rows before it keep their new labels, as the list shows them.
    const CarListShownOnExit shownOnExit{this};
    if (!LoadListView())
        return;
    for (carlist::CarListRow& row : carList_) {
        const int index = platform::toInt(carlist::idOf(row));
        row.subItems[0] =
            index >= 0 && index < ComboBox1->count() ? ComboBox1->itemText(index).toStdString() : std::string();
    }
    SaveListView();
}

void TForm1::reloadCarListIfChanged()
{
    if (!carListFile_.changedSinceSeen())
        return;
    // The selected car stays selected where the file now has it, so that no other car is
    // uninstalled, renamed or duplicated in its place.
    const int selected = selectedCarListRow();
    const std::optional<carlist::CarListRow> selectedCar =
        selected >= 0 ? std::optional(carList_[selected]) : std::nullopt;
    ReloadCarList();
    ListView1->selectionModel()->clear();
    if (!selectedCar)
        return;
    const auto found = std::find_if(carList_.begin(), carList_.end(),
                                    [&](const carlist::CarListRow& row) { return sameCar(row, *selectedCar); });
    if (found != carList_.end())
        ListView1->selectRow(static_cast<int>(found - carList_.begin()));
}

void TForm1::showCarListRows()
{
    const int selected = selectedCarListRow();
    ListView1->showRows();
    if (selected >= 0 && selected < ListView1->rowCount())
        ListView1->selectRow(selected);
}

int TForm1::selectedCarListRow() const
{
    return ListView1->selectedRow();
}

}  // namespace workbench
