// The swap: "Auto einbinden !" copies the chosen files over the stock car's game files, then
// records the new car in the car list and in the maps list files.
#include "workbench/main_window.h"

#include "platform/codepage.h"
#include "platform/control_characters.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "workbench/core/game_paths.h"
#include "workbench/core/swap_copy.h"
#include "cardata/car_list_rows.h"
#include "cardata/game_file_backup.h"
#include "cardata/maps_list_file.h"
#include "cardata/recording_check.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <algorithm>

namespace workbench {

using texts::TextSlot;

void TForm1::Button7Click()
{
    const bool stockCarChosen = !stockCarEntry_.modelFile1.empty() && !stockCarEntry_.modelFile2.empty();
    if ((!stockCarChosen && appliedStockCarRows_.empty()) || chosenModelPath_.empty()) {
        dialogs_->showMessage(slot(TextSlot::IncompleteMessage));
        return;
    }
    if (refuseUnlistableMapsFiles())
        return;
    if (swapMapsFiles_.empty() && !dialogs_->askWarning(slot(TextSlot::NoMapsFilesQuestion)))
        return;
    if (refuseUnrecordableCars(swapTargetRows()))
        return;
    std::vector<int> modelPlacedRows;
    try {
        modelPlacedRows = CopyCarFiles();
    } catch (const cardata::BackupError& failed) {
        // Nothing was overwritten, so no car went in; the page keeps its input for another try.
        dialogs_->showMessage(slot(TextSlot::BackupFailedMessage) + u'\n' + QString::fromStdString(failed.file()));
        return;
    }
    // The page keeps its input after a recording that failed, so that another try records the car.
    if (recordedOrTold([&] { RecordSwappedCars(modelPlacedRows); }))
        ResetSwapPage();
}

std::vector<int> TForm1::swapTargetRows() const
{
    // The stock cars that "übernehmen" applied, else the one chosen on this page.
    return appliedStockCarRows_.empty() ? std::vector<int>{ComboBox1->currentIndex()} : appliedStockCarRows_;
}

bool TForm1::refuseUnrecordableCars(const std::vector<int>& stockCarRows)
{
    // Asked before anything is copied: a car that the car list cannot record must not go in.
    const std::optional<std::string> file = cardata::firstUnwritableRecordingFile(gameFolder_, stockCarRows);
    if (file)
        dialogs_->showMessage(slot(TextSlot::NotRecordableMessage) + u'\n' + QString::fromStdString(*file));
    return file.has_value();
}

bool TForm1::recordedOrTold(const std::function<void()>& recording)
{
    try {
        recording();
        return true;
    } catch (const platform::Error& failed) {
        // The car's files are in the game all the same.
        dialogs_->showError(slot(TextSlot::NotRecordedMessage) + u'\n' + QString::fromStdString(failed.what()));
        return false;
    }
}

bool TForm1::refuseUnlistableMapsFiles()
{
    const std::vector<std::string> names = cardata::unlistableMapsFileNames(swapMapsFiles_.paths());
    if (names.empty())
        return false;
    QStringList message = {slot(TextSlot::UnlistableMapsFilesMessage)};
    for (const std::string& name : names)
        message << QString::fromStdString(platform::withControlCharactersShown(name));
    dialogs_->showMessage(message.join(u'\n'));
    return true;
}

std::vector<int> TForm1::CopyCarFiles()
{
    const SwapSources sources{.model = chosenModelPath_,
                              .mapsFiles = swapMapsFiles_.paths(),
                              .damageModel = chosenDamageModelPath_,
                              .sounds = chosenSoundPaths_,
                              .tablesFile = chosenTablesPath_};

    const std::vector<int> targetRows = swapTargetRows();
    SwapTargets targets;
    for (int row : appliedStockCarRows_)
        targets.stockCars.push_back(stockcars::catalogueRow(row));
    if (targets.stockCars.empty())
        targets.stockCars.push_back(stockCarEntry_);
    if (CheckBox1->isChecked() && CheckBox1->isEnabled())
        targets.modelsToBackUp = stockCarEntry_;
    targets.backUpTables = CheckBox2->isChecked() && CheckBox2->isEnabled();

    const bool replacesAStockCar =
        std::any_of(targets.stockCars.begin(), targets.stockCars.end(),
                    [](const stockcars::StockCarEntry& car) { return !car.modelFile1.empty(); });

    const SwapCopyResult copied = copySwapFiles(gameFolder_, sources, targets, replacedGameFiles_);
    QStringList report;
    if (!replacesAStockCar)
        report << slot(TextSlot::NoStockCarReplacedMessage);
    if (!copied.failedSources.empty())
        report << slot(TextSlot::CopyFailedMessage);
    for (const std::string& source : copied.failedSources)
        report << QString::fromStdString(platform::displayPath(source));
    if (report.isEmpty())
        report << slot(TextSlot::SwapDoneMessage);
    // A backup asked for that kept nothing new is no failure, but the user expected one.
    const auto listNotBackedUp = [&report](const QString& message, const std::vector<std::string>& gameFiles) {
        if (!gameFiles.empty())
            report << message;
        for (const std::string& gameFile : gameFiles)
            report << QString::fromStdString(gameFile);
    };
    listNotBackedUp(slot(TextSlot::CarsOwnNotBackedUpMessage), copied.carsOwnBackupKept);
    listNotBackedUp(slot(TextSlot::CarsOwnWithoutBackupMessage), copied.carsOwnWithoutBackup);
    dialogs_->showInformation(report.join(u'\n'));

    std::vector<int> modelPlacedRows;
    for (std::size_t target = 0; target < targetRows.size(); ++target)
        if (copied.modelPlaced[target])
            modelPlacedRows.push_back(targetRows[target]);
    return modelPlacedRows;
}

void TForm1::RecordSwappedCars(const std::vector<int>& modelPlacedRows)
{
    // A stock car whose model did not go in keeps its own files: a row would let an uninstall
    // delete them.
    if (!appliedStockCarRows_.empty())
        RecordSelectedCars(modelPlacedRows, swapMapsFiles_.names());
    else if (!modelPlacedRows.empty())
        RecordChosenCar(swapMapsFiles_.names());
}

void TForm1::RecordChosenCar(const std::vector<std::string>& mapsFileNames)
{
    cardata::createCarListFolders(gameFolder_);
    const int index = ComboBox1->currentIndex();
    const std::string label = ComboBox1->itemText(index).toStdString();
    cardata::writeMapsListFile(gameFolder_, std::to_string(index), mapsFileNames);
    const std::string name = askCarName(QString::fromStdString(label));
    changeCarList([&](carlist::CarList& rows, std::optional<std::size_t>&) {
        carlist::nameEveryRowOfStockCar(rows, index, label, name);
    });
}

void TForm1::RecordSelectedCars(const std::vector<int>& stockCarRows, const std::vector<std::string>& mapsFileNames)
{
    cardata::createCarListFolders(gameFolder_);
    // Every name is asked first: the car list changes at once, under the lock, with all of them.
    struct RecordedCar {
        int index;
        std::string label;
        std::string name;
    };
    std::vector<RecordedCar> recorded;
    const auto recordInCarList = [&] {
        changeCarList([&recorded](carlist::CarList& rows, std::optional<std::size_t>&) {
            // A stock car's first row as the rows stood before takes the name.
            const std::vector<std::string> idsBefore = carlist::idsOf(rows);
            for (const RecordedCar& car : recorded)
                carlist::nameFirstRowOfStockCar(rows, idsBefore, car.index, car.label, car.name);
        });
    };
    try {
        for (int index : stockCarRows) {
            if (stockcars::catalogueRow(index).modelFile1.empty())
                continue;  // a header row carries no car
            const QString label = ListBox12->item(index)->text();
            const std::string name =
                mode_ == "setup" ? askCarName(label) : carlist::carNameOrDefault(duplicatedCarName_);
            recorded.push_back({index, label.toStdString(), name});
            cardata::writeMapsListFile(gameFolder_, std::to_string(index), mapsFileNames);
        }
    } catch (...) {
        // The cars named before the failure are recorded all the same: their models went in.
        recordInCarList();
        throw;
    }
    recordInCarList();
}

std::vector<int> TForm1::selectedStockCarRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < ListBox12->count(); ++row)
        if (ListBox12->item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

std::string TForm1::askCarName(const QString& stockCarLabel)
{
    const std::optional<QString> answer = dialogs_->askText(
        slot(TextSlot::AddCarInputTitle), slot(TextSlot::AddCarInputPrompt) + stockCarLabel, QString());
    // Shown as the car list file will hold it.
    return carlist::carNameOrDefault(platform::asStoredInCp1252(answer.value_or(QString()).toStdString()));
}

}  // namespace workbench
