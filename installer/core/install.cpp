#include "installer/core/install.h"

#include "installer/core/game_folder.h"
#include "installer/core/install_offers.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "cardata/car_list_paths.h"
#include "cardata/maps_list_file.h"

#include <algorithm>
#include <utility>

namespace installer {
namespace {

using stockcars::StockCarEntry;

constexpr const char* kBackupFolder = "install_backup";

class CarFileCopier {
public:
    CarFileCopier(const InstallChoices& choices, InstallState& state)
        : choices_(choices), replaced_(state.replacedGameFiles)
    {
    }

    std::string package(const std::string& relativePath) const { return choices_.packageFolder + relativePath; }

    void make(const std::string& folder) const { cardata::createFolderIfMissing(game(folder)); }

    // Copies a package file over folder\name in the game; nothing to do when the player chose no
    // such file or the stock car has no file of that kind.
    void install(const std::string& source, const std::string& folder, const std::string& name)
    {
        if (source.empty() || name.empty())
            return;
        const std::string target = game(folder + "\\" + name);
        if (platform::copyFile(source, target))
            replaced_.add(target);
        else if (std::find(notInstalled_.begin(), notInstalled_.end(), source) == notInstalled_.end())
            notInstalled_.push_back(source);
    }

    // Keeps the game's folder\name in the backup folder before the package file incoming goes
    // over it; a stock car need not have the file, and one that holds a car's file already (put
    // there by an install of this run, or with incoming's bytes) is no longer the game's own.
    void backUp(const std::string& folder, const std::string& name, const std::string& incoming) const
    {
        if (!name.empty())
            replaced_.backUp(game(folder + "\\" + name), game(std::string(kBackupFolder) + "\\" + name), incoming);
    }

    std::vector<std::string> notInstalled() && { return std::move(notInstalled_); }

private:
    std::string game(const std::string& relativePath) const { return gamePath(choices_.gameFolder, relativePath); }

    const InstallChoices& choices_;
    cardata::ReplacedGameFiles& replaced_;
    std::vector<std::string> notInstalled_;
};

// The entry looked up for a row; a row beyond the catalogue leaves the one given.
StockCarEntry lookedUp(int row, StockCarEntry entry)
{
    stockcars::lookupStockCar(row, entry);
    return entry;
}

// The model files of the chosen stock car, the sounds of the car that gets them and the tables
// file, as the player asked.
void backUpGameFiles(const InstallChoices& choices, const StockCarEntry& chosenCar, const StockCarEntry& soundsCar,
                     const CarFileCopier& copier)
{
    if (!choices.backUpModels && !choices.backUpSounds && !choices.backUpTables)
        return;
    copier.make(kBackupFolder);
    if (choices.backUpModels) {
        copier.backUp("models", chosenCar.modelFile1, choices.sourceModel);
        copier.backUp("models", chosenCar.modelFile2, choices.sourceModel);
        copier.backUp("models", chosenCar.damageModel, choices.damageModelSource);
    }
    if (choices.backUpSounds) {
        const auto sounds = stockcars::soundFiles(soundsCar);
        for (std::size_t sound = 0; sound < sounds.size(); ++sound)
            copier.backUp("sounds", sounds[sound], copier.package(std::string("sounds\\") + kPackageSounds[sound]));
    }
    if (choices.backUpTables)
        copier.backUp("tables", "vehicles.bin", copier.package(kTablesFile));
}

void copyModelFiles(const InstallChoices& choices, const StockCarEntry& car, CarFileCopier& copier)
{
    copier.install(choices.sourceModel, "models", car.modelFile1);
    copier.install(choices.sourceModel, "models", car.modelFile2);
}

void copyModels(const InstallChoices& choices, StockCarEntry& car, CarFileCopier& copier)
{
    if (choices.selectedStockCars.empty())
        copyModelFiles(choices, car, copier);
    for (int row : choices.selectedStockCars) {
        stockcars::lookupStockCar(row, car);  // a header row's names are empty: it gets nothing
        copyModelFiles(choices, car, copier);
    }
    // From here on the car is the chosen one, or the highest selected row.
    copier.install(choices.damageModelSource, "models", car.damageModel);
}

void copyMapsFiles(const InstallChoices& choices, InstallState& state, CarFileCopier& copier)
{
    for (const std::string& name : choices.mapsFiles) {
        if (!cardata::namesFileInMapsFolder(name))
            continue;
        copier.install(copier.package("maps\\" + name), "maps", name);
        state.installedMapsFiles.push_back(name);
    }

    const ColourChoice& colour = choices.colour;
    if (colour.row == ColourChoice::Row::None || choices.mapsFiles.empty() ||
        !cardata::namesFileInMapsFolder(choices.mapsFiles.front()))
        return;
    const std::string& paintFile = choices.mapsFiles.front();
    copier.install(colour.row == ColourChoice::Row::Standard ? copier.package("maps\\" + paintFile)
                                                             : copier.package("color\\" + colour.colourFile),
                   "maps", paintFile);
}

void copySounds(const InstallChoices& choices, const StockCarEntry& car, CarFileCopier& copier)
{
    if (!choices.installSounds)
        return;
    copier.make("sounds");
    const auto sounds = stockcars::soundFiles(car);
    for (std::size_t sound = 0; sound < sounds.size(); ++sound) {
        // The package brings the sounds it has; one it has not got is no failure.
        const std::string source = copier.package(std::string("sounds\\") + kPackageSounds[sound]);
        if (platform::fileExists(source))
            copier.install(source, "sounds", sounds[sound]);
    }
}

void copyTablesFile(const InstallChoices& choices, CarFileCopier& copier)
{
    if (!choices.installTables)
        return;
    copier.make("tables");
    copier.install(copier.package(kTablesFile), "tables", "vehicles.bin");
}

}  // namespace

PackageLacksModelError::PackageLacksModelError(const std::string& model)
    : Error("The package lacks its model \"" + model + "\""), model_(model)
{
}

std::optional<std::string> missingPackageModel(const InstallChoices& choices)
{
    if (platform::fileExists(choices.sourceModel))
        return std::nullopt;
    return platform::displayPath(choices.sourceModel);
}

bool hasAllInformation(const InstallChoices& choices)
{
    const auto carRow = [](int row) { return row >= 0 && !stockcars::isHeaderRow(row); };
    // Selected rows take the place of the chosen one, so only they can name the car.
    if (choices.selectedStockCars.empty())
        return carRow(choices.chosenStockCar);
    return std::any_of(choices.selectedStockCars.begin(), choices.selectedStockCars.end(), carRow) &&
           (choices.chosenStockCar >= 0 || !choices.gameFolder.empty());
}

void createGameFolder(const std::string& gameFolder)
{
    platform::createDirectory(gameFolder);
    platform::createDirectory(gamePath(gameFolder, "models"));
    platform::createDirectory(gamePath(gameFolder, "maps"));
}

std::vector<std::string> copyCarFiles(const InstallChoices& choices, InstallState& state)
{
    if (const std::optional<std::string> model = missingPackageModel(choices))
        throw PackageLacksModelError(*model);
    CarFileCopier copier(choices, state);
    StockCarEntry& car = state.stockCar;
    // The install starts from the stock car the list shows, also when an earlier install that
    // failed left the entry at its highest selected row.
    stockcars::lookupStockCar(choices.chosenStockCar, car);
    const StockCarEntry soundsCar =
        choices.selectedStockCars.empty() ? car : lookedUp(choices.selectedStockCars.back(), car);

    // Every backup comes first, so that one that fails leaves every game file as it was.
    backUpGameFiles(choices, car, soundsCar, copier);
    copier.make("models");
    copier.make("maps");
    copyModels(choices, car, copier);
    copyMapsFiles(choices, state, copier);
    copySounds(choices, car, copier);
    copyTablesFile(choices, copier);
    return std::move(copier).notInstalled();
}

bool modelReplaced(const InstallChoices& choices, const InstallState& state, const StockCarEntry& car)
{
    return !car.modelFile1.empty() &&
           state.replacedGameFiles.contains(gamePath(choices.gameFolder, "models\\" + car.modelFile1));
}

}  // namespace installer
