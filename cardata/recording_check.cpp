/*
 * Makes the car list folders, then lists the files a recording would write, with the car list file
 * first and then one maps list file per car row, and reports the first one that
 * platform::isReplaceable rejects.
 */
#include "cardata/recording_check.h"

#include "platform/atomic_write.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "cardata/car_list_paths.h"
#include "cardata/stock_car_catalogue.h"

#include <algorithm>

namespace cardata {

std::optional<std::string> firstUnwritableRecordingFile(const std::string& gameFolder,
                                                        const std::vector<int>& stockCarIndexes)
{
    const std::string carListFile = gameFolder + kCarListFile;
    try {
        createCarListFolders(gameFolder);
    } catch (const platform::InOutError&) {
        return platform::displayPath(carListFile);  // it has no folder to go in
    }
    std::vector<std::string> files = {carListFile};
    // Indexes outside 0 to stockcars::kRowCount - 1 are skipped as well, so a stray index adds no
    // file to check.
    for (int index : stockCarIndexes) {
        // A header row carries no car: it gets no maps list file.
        if (index >= 0 && index < stockcars::kRowCount && !stockcars::isHeaderRow(index))
            files.push_back(gameFolder + mapsListFile(std::to_string(index)));
    }
    // find_if_not stops at the first failing file, so the car list file is reported before any
    // maps list file.
    const auto unwritable = std::find_if_not(files.begin(), files.end(), platform::isReplaceable);
    if (unwritable == files.end())
        return std::nullopt;
    return platform::displayPath(*unwritable);
}

}  // namespace cardata
