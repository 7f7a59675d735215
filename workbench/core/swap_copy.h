#pragma once
// The file copies of one swap: the chosen files over the game files of the replaced stock cars.
#include "cardata/game_file_backup.h"
#include "cardata/stock_car_catalogue.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace workbench {

// The files the user chose for a swap, as full paths; each is empty when none was chosen.
struct SwapSources {
    std::string model = {};
    std::vector<std::string> mapsFiles = {};
    std::string damageModel = {};
    std::array<std::string, stockcars::kSoundCount> sounds = {};  // in the order of stockcars::soundFiles()
    std::string tablesFile = {};
};

struct SwapTargets {
    // The stock cars in ascending index order. Each one's two model files get the model (a
    // header row, whose entry is empty, gets nothing); the last one also gets the damage model
    // and the sounds.
    std::vector<stockcars::StockCarEntry> stockCars = {};
    // The stock car whose two model files are kept in "models_backup_folder" first.
    std::optional<stockcars::StockCarEntry> modelsToBackUp = {};
    // Keep "tables\vehicles.bin" as "tables\vehicles.bak" before the tables file replaces it.
    bool backUpTables = false;
};

// What a swap's copies did.
struct SwapCopyResult {
    // The source path of every chosen file that could not be copied to a target that has a name,
    // once each, in the order of the failures.
    std::vector<std::string> failedSources = {};
    // For each stock car of the targets, in their order: whether its model file 1 now holds the
    // model, the mark of a car that went in.
    std::vector<bool> modelPlaced = {};
    // The game files, as shown to a person, that a backup asked for left out because they held a
    // car's file already: those whose backup holds a file from before (cardata::BackupOutcome::CarsOwn),
    // and those of which no backup exists (cardata::BackupOutcome::CarsOwnUnkept).
    std::vector<std::string> carsOwnBackupKept = {};
    std::vector<std::string> carsOwnWithoutBackup = {};
};

// Copies source over the game file target, noting it among the replaced files when it copied;
// true when target then holds source, also when it is source itself.
bool placeFile(const std::string& source, const std::string& target, cardata::ReplacedGameFiles& replaced);

// Copies, overwriting, in this order: the backups of the model files and of the tables file (when
// a tables file is chosen); each maps file into "maps" under its own file name; the model; the
// tables file; the damage model; the sounds. "models" and "maps" are created after the maps files
// are copied, "models_backup_folder", "tables" and "sounds" when a copy needs them; a folder that
// cannot be created throws platform::InOutError, and what was copied before stays.
// A backup of a game file that exists and cannot be made throws cardata::BackupError before any
// game file is overwritten; a game file that the stock car has not got needs no backup, nor one
// that holds a car's file (one that replaced holds, or one with the bytes of the chosen file that
// goes over it). Every game file copied over is added to replaced.
// A chosen file that is its target already counts as copied. A file of a kind that the stock car
// has not got is not copied, and that is no failure.
SwapCopyResult copySwapFiles(const std::string& gameFolder, const SwapSources& sources, const SwapTargets& targets,
                             cardata::ReplacedGameFiles& replaced);

}  // namespace workbench
