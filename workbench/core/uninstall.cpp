/*
 * Removes the files a swapped car put into the game folder: its maps list file, the maps files it
 * lists and its two model files. uninstallCar first reads the maps list and converts the ID, then
 * decides whether the maps files may go. They go only when the ID names a stock car whose model
 * file 1 differs in size from every other stock car's. Even then, names that another row's list
 * still holds are kept. All deletions follow these reads.
 */
#include "workbench/core/uninstall.h"

#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/number.h"
#include "workbench/core/game_paths.h"
#include "cardata/maps_list_file.h"
#include "cardata/stock_car_catalogue.h"

#include <algorithm>

namespace workbench {
namespace {

std::int64_t modelFile1Size(const std::string& gameFolder, int stockCarIndex)
{
    // A header row's empty name makes the path name the "models" folder, which counts as no file.
    return GetFileSizeByName(gameFolder + "models\\" + stockcars::catalogueRow(stockCarIndex).modelFile1);
}

bool anotherStockCarHasSameModel(const std::string& gameFolder, int stockCarIndex)
{
    // Files are compared by byte size only. A car whose model file is missing has size 0 and so
    // matches any header row, which also gives 0.
    const std::int64_t size = modelFile1Size(gameFolder, stockCarIndex);
    // Every catalogue row is checked, header rows included; only the car itself is skipped.
    for (int other = 0; other < stockcars::kRowCount; ++other)
        if (other != stockCarIndex && modelFile1Size(gameFolder, other) == size)
            return true;
    return false;
}

// The names that the maps list files of the other rows hold; a row of the same ID shares the
// maps list file that goes now.
std::vector<std::string> namesListedElsewhere(const std::string& gameFolder, const std::string& id,
                                              const std::vector<std::string>& otherRowIds)
{
    std::vector<std::string> names;
    for (const std::string& other : otherRowIds) {
        // Rows with the same ID are skipped, since their list file is the one being deleted; rows
        // without a list file add nothing.
        if (other == id || !platform::fileExists(gameFolder + cardata::mapsListFile(other)))
            continue;
        const std::vector<std::string> listed = cardata::readMapsListFile(gameFolder, other);
        names.insert(names.end(), listed.begin(), listed.end());
    }
    return names;
}

void deleteMapsFiles(const std::string& gameFolder, const std::vector<std::string>& mapsFiles,
                     const std::vector<std::string>& keep)
{
    for (const std::string& name : mapsFiles) {
        // Names match as the game folder's file names do: without regard to ASCII case.
        const bool stillListed = std::any_of(keep.begin(), keep.end(), [&](const std::string& kept) {
            return platform::equalsIgnoringCase(kept, name);
        });
        // namesFileInMapsFolder rejects names holding "\", "/" or ":", so no such name is deleted.
        if (cardata::namesFileInMapsFolder(name) && !stillListed)
            platform::deleteFile(gameFolder + "maps\\" + name);
    }
}

}  // namespace

std::int64_t GetFileSizeByName(const std::string& path)
{
    return platform::fileSizeByName(path);
}

void uninstallCar(const std::string& gameFolder, const std::string& id, const std::vector<std::string>& otherRowIds)
{
    const std::string listFile = gameFolder + cardata::mapsListFile(id);
    const bool hasMapsList = platform::fileExists(listFile);
    const std::vector<std::string> mapsFiles =
        hasMapsList ? cardata::readMapsListFile(gameFolder, id) : std::vector<std::string>{};
    // toInt throws on a non-number here, before any delete, so every file stays in place.
    const int stockCarIndex = platform::toInt(id);
    // Any other number, negative ones included, loses only its maps list file.
    const bool namesStockCar = stockCarIndex >= 0 && stockCarIndex < stockcars::kRowCount;

    if (hasMapsList) {
        if (namesStockCar && !anotherStockCarHasSameModel(gameFolder, stockCarIndex))
            deleteMapsFiles(gameFolder, mapsFiles, namesListedElsewhere(gameFolder, id, otherRowIds));
        // The list file goes even when its maps files are kept.
        platform::deleteFile(listFile);
    }
    if (namesStockCar) {
        const stockcars::StockCarEntry& car = stockcars::catalogueRow(stockCarIndex);
        // The model files are found through the catalogue row, not through the maps list.
        platform::deleteFile(gameFolder + "models\\" + car.modelFile1);
        platform::deleteFile(gameFolder + "models\\" + car.modelFile2);
    }
}

}  // namespace workbench
