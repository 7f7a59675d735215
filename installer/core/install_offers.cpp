/*
 * Checks for files in the package folder and in the game folder to decide what the wizard offers.
 * The package checks find sounds or a tables file. The game checks find the chosen stock car's
 * model file, any of its sound files, or the tables file. Every answer comes only from whether the
 * file exists.
 */
#include "installer/core/install_offers.h"

#include "installer/core/game_folder.h"
#include "platform/files.h"

#include <algorithm>

namespace installer {
namespace {

bool gameFileExists(const std::string& gameFolder, const std::string& folder, const std::string& name)
{
    // An empty name is false before any lookup, so a stock car entry without a model or sound name
    // never offers a backup; otherwise the name is joined with a backslash below the given folder
    // of the game.
    return !name.empty() && platform::fileExists(gamePath(gameFolder, folder + "\\" + name));
}

}  // namespace

bool packageHasSounds(const std::string& packageFolder)
{
    // True at the first package sound found; packageFolder is joined directly with "sounds\", so
    // it must already end in a separator.
    return std::any_of(kPackageSounds.begin(), kPackageSounds.end(),
                       [&](const char* sound) { return platform::fileExists(packageFolder + "sounds\\" + sound); });
}

bool packageHasTablesFile(const std::string& packageFolder)
{
    return platform::fileExists(packageFolder + kTablesFile);
}

bool modelBackupOffered(const std::string& gameFolder, const stockcars::StockCarEntry& car)
{
    return gameFileExists(gameFolder, "models", car.modelFile1);
}

bool soundBackupOffered(const std::string& gameFolder, const stockcars::StockCarEntry& car)
{
    // Only the stock car's own sound names are looked for, and any one of them lying in the game's
    // "sounds" folder is enough.
    const auto sounds = stockcars::soundFiles(car);
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const std::string& sound) { return gameFileExists(gameFolder, "sounds", sound); });
}

bool tablesBackupOffered(const std::string& gameFolder)
{
    // The same relative tables path is used for the package and the game, but here it goes through
    // gamePath rather than direct joining.
    return platform::fileExists(gamePath(gameFolder, kTablesFile));
}

}  // namespace installer
