// The car list file behind the car list page's list: each change of it, the reload and the
// relabelling of its rows, and the list shown with the car the user chose.
#include "workbench/main_window.h"

#include "cardata/car_list_rows.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/number.h"
#include "platform/paths.h"

#include <QComboBox>
#include <QItemSelectionModel>

namespace workbench {

using RejectedFile = carlist::SeenCarListFile::RejectedFile;
using texts::TextSlot;

void TForm1::changeCarList(const CarListChange& change)
{
    updateCarList(change, Relabelling::OfRowsReadAgain, RejectedFile::ChangeHeldRows);
}

void TForm1::SaveListView()
{
    changeCarList([](carlist::CarList&, std::optional<std::size_t>&) {});
}

void TForm1::ReloadCarList()
{
    if (!platform::fileExists(carListFile_.path()))
        return;
    // Rows held are written back beside a file that the reader rejects. With none held, as at
    // start, the file is left as it is until the next write keeps it aside.
    updateCarList([](carlist::CarList&, std::optional<std::size_t>&) {}, Relabelling::OfAllRows,
                  carList_.empty() ? RejectedFile::LeaveAsItIs : RejectedFile::ChangeHeldRows);
}

void TForm1::reloadCarListIfChanged()
{
    if (carListFile_.changedSinceSeen())
        ReloadCarList();
}

void TForm1::updateCarList(const CarListChange& change, Relabelling relabelling, RejectedFile whenRejected)
{
    const int selected = selectedCarListRow();
    const std::optional<carlist::CarListRow> selectedCar =
        selected >= 0 ? std::optional(carList_[selected]) : std::nullopt;
    std::optional<std::size_t> chosenCar;
    std::string rejectedMessage;
    {
        // Shown before any box comes up, also the error box of a step that throws.
        struct ShownOnExit {
            TForm1* form;
            const std::optional<std::size_t>& selectedRow;
            ~ShownOnExit() { form->showCarListRowsSelecting(selectedRow); }
        } const shownOnExit{this, chosenCar};
        rejectedMessage = carListFile_.update(
            carList_,
            [&](carlist::CarList& rows, bool readAgain) {
                if (readAgain || relabelling == Relabelling::OfAllRows)
                    relabelCarListRows(rows);
                // Rows that another program wrote may hold the car at another place, or not at all.
                if (selectedCar)
                    chosenCar = readAgain ? carlist::placeOfCar(rows, *selectedCar, static_cast<std::size_t>(selected))
                                          : std::optional(static_cast<std::size_t>(selected));
                change(rows, chosenCar);
            },
            whenRejected);
    }
    if (rejectedMessage.empty())
        return;
    QString text = QString::fromStdString(rejectedMessage);
    if (whenRejected == RejectedFile::ChangeHeldRows)  // the rejected file was kept before the write
        text += u'\n' + slot(TextSlot::RejectedCarListKeptMessage) + u'\n' +
                QString::fromStdString(platform::displayPath(carlist::damagedCopyPath(carListFile_.path())));
    dialogs_->showIoError(text);
}

void TForm1::relabelCarListRows(carlist::CarList& rows) const
{
    // A faulty row ends the relabelling: the rows before it keep their new labels.
    for (carlist::CarListRow& row : rows) {
        const int index = platform::toInt(carlist::idOf(row));
        row.subItems[0] =
            index >= 0 && index < ComboBox1->count() ? ComboBox1->itemText(index).toStdString() : std::string();
    }
}

void TForm1::reloadTellingWhyNotSaved(void (TForm1::*reload)())
{
    try {
        (this->*reload)();
    } catch (const platform::FileCreateError& failed) {
        dialogs_->showError(carListNotSavedText(TextSlot::CarListNotSavedMessage, failed));
    }
}

QString TForm1::carListNotSavedText(TextSlot message, const platform::Error& failed) const
{
    // A car list folder that cannot be made keeps the car list file from being written.
    std::string file = platform::displayPath(carListFile_.path());
    std::optional<int> cause;
    if (const auto* fileNotWritten = dynamic_cast<const platform::FileCreateError*>(&failed)) {
        file = fileNotWritten->path();
        cause = fileNotWritten->code();
    } else if (const auto* folderNotMade = dynamic_cast<const platform::InOutError*>(&failed)) {
        cause = folderNotMade->code();
    }
    QString reason = QString::fromUtf8(failed.what());
    if (cause == platform::kErrorAccessDenied)
        reason = slot(TextSlot::WriteNotAllowedReason);
    else if (cause == platform::kErrorDiskFull)
        reason = slot(TextSlot::DiskFullReason);
    else if (cause == platform::kErrorAlreadyExists)
        reason = slot(TextSlot::FileInPlaceOfFolderReason);
    else if (cause)
        reason = QString::fromUtf8(platform::InOutError(*cause).what());
    return slot(message) + u'\n' + QString::fromStdString(file) + u'\n' + reason;
}

void TForm1::showCarListRowsSelecting(std::optional<std::size_t> row)
{
    // Cleared first, so that the refresh does not select the row number selected before.
    ListView1->selectionModel()->clear();
    ListView1->showRows();
    if (row)
        ListView1->selectRow(static_cast<int>(*row));
}

int TForm1::selectedCarListRow() const
{
    return ListView1->selectedRow();
}

}  // namespace workbench
