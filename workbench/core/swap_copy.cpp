/*
 * Copies the files chosen for a swap over the game files of the replaced stock cars, after backing
 * up what those copies would overwrite. copySwapFiles drives a SwapCopier, which holds the game
 * folder and the ReplacedGameFiles record by reference. The copier collects, across all copies,
 * the sources that failed and the game files whose backup was skipped because they already held a
 * car's file. Backups run first, then the maps, models, tables, damage model and sounds. Every
 * copy goes through placeFile, which records each overwritten target in replaced. The three
 * collected lists are moved out once, at the end.
 */
#include "workbench/core/swap_copy.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "workbench/core/game_paths.h"

#include <algorithm>
#include <utility>

namespace workbench {
namespace {

using stockcars::StockCarEntry;

// Used for one call only: it keeps references to the caller's game folder string and replaced
// object, so it must not outlive them.
class SwapCopier {
public:
    SwapCopier(const std::string& gameFolder, cardata::ReplacedGameFiles& replaced)
        : gameFolder_(gameFolder), replaced_(replaced)
    {
    }

    // Copies a chosen file over folder\name; nothing to do when none was chosen or the stock
    // car has no file of that name. True when the file is in place.
    bool copyChosen(const std::string& source, const std::string& folder, const std::string& name)
    {
        // An empty name means the stock car has no file of that kind. Nothing is copied, and it
        // does not count as a failure.
        if (source.empty() || name.empty())
            return false;
        if (placeFile(source, gamePath(folder, name), replaced_))
            return true;
        // Each source is listed once however many targets it failed for. The model failing for
        // both model files of three cars gives one entry.
        if (std::find(failed_.begin(), failed_.end(), source) == failed_.end())
            failed_.push_back(source);
        return false;
    }

    // Keeps a game file as another one before the chosen file incoming goes over it; throws
    // cardata::BackupError when it cannot.
    void backUp(const std::string& from, const std::string& to, const std::string& incoming)
    {
        const std::string gameFile = gameFolder_ + from;
        const cardata::BackupOutcome outcome = replaced_.backUp(gameFile, gameFolder_ + to, incoming);
        // Only the two car's-own outcomes are reported, as display paths; any other outcome adds
        // nothing.
        if (outcome == cardata::BackupOutcome::CarsOwn)
            carsOwnBackupKept_.push_back(platform::displayPath(gameFile));
        else if (outcome == cardata::BackupOutcome::CarsOwnUnkept)
            carsOwnWithoutBackup_.push_back(platform::displayPath(gameFile));
    }

    void createFolder(const std::string& folder) const { cardata::createFolderIfMissing(gameFolder_ + folder); }

    // Rvalue-qualified, so each list is taken once by std::move(copier) when copySwapFiles builds
    // its result.
    std::vector<std::string> failed() && { return std::move(failed_); }
    std::vector<std::string> carsOwnBackupKept() && { return std::move(carsOwnBackupKept_); }
    std::vector<std::string> carsOwnWithoutBackup() && { return std::move(carsOwnWithoutBackup_); }

private:
    std::string gamePath(const std::string& folder, const std::string& name) const
    {
        return gameFolder_ + folder + "\\" + name;
    }

    // A reference to the caller's string; every target path is built from it.
    const std::string& gameFolder_;
    cardata::ReplacedGameFiles& replaced_;
    std::vector<std::string> failed_;
    std::vector<std::string> carsOwnBackupKept_;
    std::vector<std::string> carsOwnWithoutBackup_;
};

}  // namespace

bool placeFile(const std::string& source, const std::string& target, cardata::ReplacedGameFiles& replaced)
{
    // Only a real copy is recorded in replaced. A source that is already its target returns true
    // without being recorded.
    if (platform::copyFile(source, target)) {
        replaced.add(target);
        return true;
    }
    // A file chosen where it belongs (a maps file of the game's own "maps") is in place already.
    return platform::isSameFile(source, target);
}

SwapCopyResult copySwapFiles(const std::string& gameFolder, const SwapSources& sources, const SwapTargets& targets,
                             cardata::ReplacedGameFiles& replaced)
{
    SwapCopier copier(gameFolder, replaced);
    // Every backup comes first, so that one that fails leaves every game file as it was.
    if (targets.modelsToBackUp) {
        copier.createFolder("models_backup_folder");
        // Both model files of the single car in modelsToBackUp are backed up, each with the chosen
        // model as the incoming file.
        for (const std::string* model : {&targets.modelsToBackUp->modelFile1, &targets.modelsToBackUp->modelFile2})
            copier.backUp("models\\" + *model, "models_backup_folder\\" + *model, sources.model);
    }
    // The tables are backed up only when a tables file was chosen, since otherwise vehicles.bin is
    // not overwritten.
    if (!sources.tablesFile.empty() && targets.backUpTables)
        copier.backUp("tables\\vehicles.bin", "tables\\vehicles.bak", sources.tablesFile);

    // Each maps file keeps its own file name and goes in before the "maps" folder is created
    // below.
    for (const std::string& mapsFile : sources.mapsFiles)
        copier.copyChosen(mapsFile, "maps", platform::fileNameOf(mapsFile));
    copier.createFolder("models");
    copier.createFolder("maps");

    std::vector<bool> modelPlaced;
    for (const StockCarEntry& car : targets.stockCars) {
        // Only model file 1's result is kept, one entry per car in order. A failure on model file
        // 2 shows only among the failed sources.
        modelPlaced.push_back(copier.copyChosen(sources.model, "models", car.modelFile1));
        copier.copyChosen(sources.model, "models", car.modelFile2);
    }

    if (!sources.tablesFile.empty()) {
        copier.createFolder("tables");
        copier.copyChosen(sources.tablesFile, "tables", "vehicles.bin");
    }

    // The damage model and the sounds go to the last car; with no stock cars, a
    // default-constructed entry is used.
    const StockCarEntry lastCar = targets.stockCars.empty() ? StockCarEntry{} : targets.stockCars.back();
    copier.copyChosen(sources.damageModel, "models", lastCar.damageModel);

    const bool soundChosen = std::any_of(sources.sounds.begin(), sources.sounds.end(),
                                         [](const std::string& sound) { return !sound.empty(); });
    // The folder is created only when at least one sound was chosen; otherwise each copyChosen
    // below returns at once on its empty source.
    if (soundChosen)
        copier.createFolder("sounds");
    // targetSounds is indexed in step with sources.sounds, whose order is that of soundFiles.
    const auto targetSounds = stockcars::soundFiles(lastCar);
    for (std::size_t sound = 0; sound < sources.sounds.size(); ++sound)
        copier.copyChosen(sources.sounds[sound], "sounds", targetSounds[sound]);

    return {.failedSources = std::move(copier).failed(),
            .modelPlaced = std::move(modelPlaced),
            .carsOwnBackupKept = std::move(copier).carsOwnBackupKept(),
            .carsOwnWithoutBackup = std::move(copier).carsOwnWithoutBackup()};
}

}  // namespace workbench
