#include "installer/core/car_list_update.h"

#include "installer/core/game_folder.h"
#include "cardata/car_list_paths.h"
#include "cardata/car_list_rows.h"
#include "cardata/maps_list_file.h"
#include "cardata/recording_check.h"
#include "cardata/seen_car_list_file.h"
#include "cardata/stock_car_lists.h"

#include <utility>

namespace installer {
namespace {

// One update's car name and stock car labels, and the maps list files it writes.
class CarListUpdate {
public:
    CarListUpdate(const InstallChoices& choices, InstallState& state, const std::string& gameFolder)
        : choices_(choices),
          state_(state),
          gameFolder_(gameFolder),
          name_(carlist::carNameOrDefault(choices.carName)),
          labels_(stockcars::stockCarList(choices.language))
    {
    }

    void recordSelectedCars(carlist::CarList& rows) const
    {
        const std::vector<std::string> idsBefore = carlist::idsOf(rows);
        for (int index : choices_.selectedStockCars) {
            if (!lookUpReplacedCar(index))
                continue;
            carlist::nameFirstRowOfStockCar(rows, idsBefore, index, label(index), name_);
            writeMapsList(index);
        }
    }

    void recordChosenCar(carlist::CarList& rows) const
    {
        const int index = choices_.chosenStockCar;
        if (!lookUpReplacedCar(index))
            return;
        writeMapsList(index);
        carlist::nameEveryRowOfStockCar(rows, index, label(index), name_);
    }

private:
    // Looks the stock car up, leaving the entry at it; true for a car row of the catalogue whose
    // model file 1 the install replaced, the only kind of row recorded: the workbench's uninstall
    // would delete the stock car's own model files for any other.
    bool lookUpReplacedCar(int index) const
    {
        stockcars::lookupStockCar(index, state_.stockCar);
        return index >= 0 && index < stockcars::kRowCount && modelReplaced(choices_, state_, state_.stockCar);
    }

    const std::string& label(int index) const { return labels_.at(static_cast<std::size_t>(index)); }

    void writeMapsList(int index) const
    {
        cardata::writeMapsListFile(gameFolder_, std::to_string(index), state_.installedMapsFiles);
    }

    const InstallChoices& choices_;
    InstallState& state_;
    const std::string& gameFolder_;
    const std::string name_;
    const std::vector<std::string>& labels_;
};

// With its closing separator the game folder joins the shared car list paths as the workbench's
// does.
std::string carListGameFolder(const InstallChoices& choices)
{
    return gamePath(choices.gameFolder, "");
}

}  // namespace

carlist::CarList recordSwappedCars(const InstallChoices& choices, InstallState& state,
                                   const std::function<void(const std::string&)>& showRejectedFile)
{
    const std::string gameFolder = carListGameFolder(choices);
    // Made first: the lock of the update lies on the car list folder.
    cardata::createCarListFolders(gameFolder);

    const CarListUpdate update(choices, state, gameFolder);
    carlist::CarList rows;
    carlist::SeenCarListFile carListFile(gameFolder + cardata::kCarListFile);
    const std::string rejectedMessage = carListFile.update(
        rows,
        [&](carlist::CarList& fileRows, bool) {
            if (choices.selectedStockCars.empty())
                update.recordChosenCar(fileRows);
            else
                update.recordSelectedCars(fileRows);
        },
        carlist::SeenCarListFile::RejectedFile::ChangeHeldRows);
    // Shown once the lock is free again, so that the other program need not wait for the answer.
    if (!rejectedMessage.empty())
        showRejectedFile(rejectedMessage);
    return rows;
}

std::optional<std::string> firstUnwritableCarListFile(const InstallChoices& choices)
{
    return cardata::firstUnwritableRecordingFile(
        carListGameFolder(choices),
        choices.selectedStockCars.empty() ? std::vector<int>{choices.chosenStockCar} : choices.selectedStockCars);
}

}  // namespace installer
