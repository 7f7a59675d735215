// The car list page: sorting, uninstalling, renaming and counting the swapped cars, and the start
// of a duplication.
#include "workbench/main_window.h"

#include "platform/codepage.h"
#include "workbench/core/car_list_sort.h"
#include "workbench/core/game_paths.h"
#include "workbench/core/uninstall.h"
#include "ui/widget_events.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>

#include <algorithm>

namespace workbench {

using texts::TextSlot;

void TForm1::connectCarListPage()
{
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { ListView1ColumnClick(column); }); });
    bindClick(Button63, &TForm1::Button63Click);
    // A double click anywhere in the list uninstalls the selected car: its first click has
    // selected the row under it, or none over the empty area.
    ui::onDoubleClick(ListView1->viewport(), [this] { guarded([this] { Button63Click(); }); });
    bindClick(Button64, &TForm1::Button64Click);
    bindClick(Button65, &TForm1::Button65Click);
    bindClick(Button66, &TForm1::Button66Click);
}

void TForm1::ListView1ColumnClick(int column)
{
    reloadCarListIfChanged();
    sortColumn_ = column;
    sortDescending_ = column == lastSortColumn_ ? !sortDescending_ : false;
    lastSortColumn_ = column;

    const int selected = selectedCarListRow();
    const std::vector<std::size_t> order = sortCarList(carList_, sortColumn_, sortDescending_);
    // The selected car stays selected at its new place.
    int selectedAfter = -1;
    if (selected >= 0) {
        const auto newPlace = std::find(order.begin(), order.end(), static_cast<std::size_t>(selected));
        selectedAfter = static_cast<int>(newPlace - order.begin());
    }
    showCarListRowsSelecting(selectedAfter);
}

void TForm1::Button63Click()
{
    reloadCarListIfChanged();
    const int selected = selectedCarListRowOrTell();
    if (selected < 0)
        return;
    // The row goes to the end first, so that it stands there when the uninstall fails.
    std::rotate(carList_.begin() + selected, carList_.begin() + selected + 1, carList_.end());
    const int last = static_cast<int>(carList_.size()) - 1;
    showCarListRowsSelecting(last);

    std::vector<std::string> otherRowIds;
    for (int row = 0; row < last; ++row)
        if (carList_[row].subItems.size() > 1)  // a row without an ID has no maps list file
            otherRowIds.push_back(carList_[row].subItems[1]);
    uninstallCar(gameFolder_, carlist::idOf(carList_.back()), otherRowIds);
    carList_.pop_back();
    showCarListRowsSelecting(-1);

    // Written at once, so that a language switch, which reloads the file, does not bring the car back.
    cardata::createCarListFolders(gameFolder_);
    SaveListView();
}

void TForm1::Button65Click()
{
    reloadCarListIfChanged();
    const int selected = selectedCarListRow();
    if (selected >= 0) {
        const std::optional<QString> name =
            dialogs_->askText(slot(TextSlot::CarNameInputTitle), slot(TextSlot::CarNameInputPrompt), QString());
        if (name && !name->isEmpty()) {
            // Shown as the car list file will hold it.
            carList_[selected].caption = platform::asStoredInCp1252(name->toStdString());
            showCarListRows();
        }
    }
    // Written also when nothing was renamed; no folder is made for it.
    SaveListView();
}

void TForm1::Button66Click()
{
    const std::size_t count = carList_.size();
    if (count == 0)
        dialogs_->showMessage(slot(TextSlot::NoCarsMessage));
    else if (count == 1)
        dialogs_->showMessage(slot(TextSlot::OneCarMessage));
    else
        dialogs_->showMessage(slot(TextSlot::CarCountPrefix) + QString::number(count) + slot(TextSlot::CarCountSuffix));
}

void TForm1::Button64Click()
{
    if (selectedCarListRowOrTell() < 0)
        return;
    // The selected row stays selected: it is the car to duplicate.
    mode_ = "nonsetup";
    showOnlyPanel(Panel9);
}

int TForm1::selectedCarListRowOrTell()
{
    const int selected = selectedCarListRow();
    if (selected < 0)
        dialogs_->showMessage(slot(TextSlot::NoCarSelectedMessage));
    return selected;
}

void TForm1::showCarListRowsSelecting(int row)
{
    // Cleared first, so that the refresh does not select the row number selected before.
    ListView1->selectionModel()->clear();
    showCarListRows();
    if (row >= 0)
        ListView1->selectRow(row);
}

}  // namespace workbench
