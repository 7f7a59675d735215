#pragma once
// The install: the package's car copied over the game files of the chosen stock cars, with the
// backups and optional parts the player asked for.
#include "cardata/game_file_backup.h"
#include "cardata/language.h"
#include "cardata/stock_car_catalogue.h"
#include "platform/errors.h"

#include <optional>
#include <string>
#include <vector>

namespace installer {

// The row chosen in the colour list: none (the package has no colour files, or a typed text names
// no row), row 0 "Standard" (the package's own paint file), or one of the package's colour files.
struct ColourChoice {
    enum class Row { None, Standard, ColourFile };
    Row row = Row::None;
    std::string colourFile = {};  // its name in the package's "color" folder, for Row::ColourFile
};

// Everything the install and the car list update read: the package and the player's choices.
struct InstallChoices {
    std::string gameFolder = {};     // the folder field's text as typed
    std::string packageFolder = {};  // the installer's own folder, ending in a separator

    // The package as setup.ini and the model variant choice describe it.
    std::string sourceModel = {};             // full path
    std::string damageModelSource = {};       // full path, empty when setup.ini names none
    std::vector<std::string> mapsFiles = {};  // the maps file names, the paint file first
    std::string carName = {};                 // the name the car list rows get

    // The player's choices.
    int chosenStockCar = -1;                  // the row chosen in the stock car list, -1 for none
    std::vector<int> selectedStockCars = {};  // the rows selected on the multi-choice page, ascending
    bool backUpModels = false;                // the model backup offered and answered "ja"
    ColourChoice colour = {};
    bool installSounds = false;
    bool backUpSounds = false;
    bool installTables = false;
    bool backUpTables = false;
    languages::Language language = languages::Language::German;  // the stock car labels of new rows
};

// What the wizard keeps from one install to the next.
struct InstallState {
    // The current stock car entry; an install onto selected rows leaves it at the highest of them.
    stockcars::StockCarEntry stockCar = {};
    // The name of every maps file that the installs of this run put into "maps", in order; the car
    // list update writes it as each recorded stock car's maps list file.
    std::vector<std::string> installedMapsFiles = {};
    // Every game file that the installs of this run put a package file over. An install started
    // again after a failure backs none of them up; the car list update records only the stock cars
    // whose model file 1 is here.
    cardata::ReplacedGameFiles replacedGameFiles = {};
};

// Thrown by copyCarFiles when a backup fails.
using cardata::BackupError;

// Thrown by copyCarFiles, before it makes or copies anything, when the package lacks its model.
class PackageLacksModelError : public platform::Error {
public:
    explicit PackageLacksModelError(const std::string& model);
    const std::string& model() const { return model_; }  // the missing source model, as shown to a person

private:
    std::string model_;
};

// The source model, as shown to a person, when the package does not hold it; an install without it
// would put the package's other files over the game's with no car list row to take them out again.
std::optional<std::string> missingPackageModel(const InstallChoices& choices);

// A stock car is named: a car row among the rows selected on the multi-choice page (with a game
// folder given unless a row is chosen in the list), or else a car row chosen in the list. A header
// row names no car.
bool hasAllInformation(const InstallChoices& choices);

// Creates a game folder that does not exist, with its "models" and "maps"; throws
// platform::InOutError when a folder cannot be created (the folders made before stay).
void createGameFolder(const std::string& gameFolder);

// Copies the car into the game folder, overwriting. A package that lacks its model throws
// PackageLacksModelError before anything else. First come the backups asked for: the model
// files of the chosen stock car, the sounds that the install replaces and the tables file; a game
// file that an earlier install of this run replaced is not backed up again. Then, in this order:
// the model over the model files of the chosen stock car, or of every selected car row (the damage
// model and the sounds then go to the highest selected row only); the damage model; the maps
// files; the chosen colour over the paint file; the sounds; the tables file. A maps file name that
// is no bare file name is neither copied nor listed.
// Returns the full path of every package file that the player's choices name and that could not
// be installed (missing from the package, or its copy failed), once each in the order of the
// failures. A file of a kind that the stock car has not got is not copied, nor a package sound that
// the package has not got, and neither is a failure.
// Throws BackupError when a backup fails, before any game file is overwritten, and
// platform::InOutError when a folder cannot be made; the copies made before stay.
std::vector<std::string> copyCarFiles(const InstallChoices& choices, InstallState& state);

// An install of this run put the model over the car's model file 1 in the game folder.
bool modelReplaced(const InstallChoices& choices, const InstallState& state, const stockcars::StockCarEntry& car);

}  // namespace installer
