// The car list page: sorting, uninstalling, renaming and counting the swapped cars, and the start
// of a duplication.
#include "workbench/main_window.h"

#include "platform/codepage.h"
#include "platform/errors.h"
#include "workbench/core/car_list_sort.h"
#include "workbench/core/game_paths.h"
#include "workbench/core/uninstall.h"
#include "ui/widget_events.h"

#include <QHeaderView>
#include <QPushButton>

#include <algorithm>
#include <cstddef>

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
    sortColumn_ = column;
    sortDescending_ = column == lastSortColumn_ ? !sortDescending_ : false;
    lastSortColumn_ = column;
    bool sorted = false;
    const CarListChange sort = [this, &sorted](carlist::CarList& rows, std::optional<std::size_t>& chosenCar) {
        const std::vector<std::size_t> order = sortCarList(rows, sortColumn_, sortDescending_);
        // The selected car stays selected at its new place.
        if (chosenCar)
            chosenCar = static_cast<std::size_t>(std::find(order.begin(), order.end(), *chosenCar) - order.begin());
        sorted = true;
    };
    try {
        cardata::createCarListFolders(gameFolder_);
        changeCarList(sort);
    } catch (const platform::Error& error) {
        // The list shown sorts all the same; only its order is not in the file.
        if (!sorted) {
            const int selected = selectedCarListRow();
            std::optional<std::size_t> chosenCar =
                selected >= 0 ? std::optional(static_cast<std::size_t>(selected)) : std::nullopt;
            sort(carList_, chosenCar);
            showCarListRowsSelecting(chosenCar);
        }
        dialogs_->showError(carListNotSavedText(TextSlot::CarListOrderNotSavedMessage, error));
    }
}

void TForm1::Button63Click()
{
    reloadCarListIfChanged();
    if (selectedCarListRowOrTell() < 0)
        return;
    cardata::createCarListFolders(gameFolder_);
    changeCarList([this](carlist::CarList& rows, std::optional<std::size_t>& chosenCar) {
        if (!chosenCar)
            return;  // another program has renamed or removed it meanwhile
        // The row goes to the end first, so that it stands there when the uninstall fails.
        std::rotate(rows.begin() + static_cast<std::ptrdiff_t>(*chosenCar),
                    rows.begin() + static_cast<std::ptrdiff_t>(*chosenCar) + 1, rows.end());
        chosenCar = rows.size() - 1;

        std::vector<std::string> otherRowIds;
        for (std::size_t row = 0; row + 1 < rows.size(); ++row)
            if (rows[row].subItems.size() > 1)  // a row without an ID has no maps list file
                otherRowIds.push_back(rows[row].subItems[1]);
        uninstallCar(gameFolder_, carlist::idOf(rows.back()), otherRowIds);
        rows.pop_back();
        chosenCar.reset();
    });
}

void TForm1::Button65Click()
{
    reloadCarListIfChanged();
    std::optional<std::string> newName;
    if (selectedCarListRow() >= 0) {
        const std::optional<QString> name =
            dialogs_->askText(slot(TextSlot::CarNameInputTitle), slot(TextSlot::CarNameInputPrompt), QString());
        // Kept as the car list file will hold it.
        if (name && !name->isEmpty())
            newName = platform::asStoredInCp1252(name->toStdString());
    }
    // Written also when nothing was renamed; no folder is made for it.
    changeCarList([&newName](carlist::CarList& rows, std::optional<std::size_t>& chosenCar) {
        if (newName && chosenCar)
            rows[*chosenCar].caption = *newName;
    });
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

}  // namespace workbench
