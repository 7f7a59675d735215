// Changes one game folder's car list file the way each program does, in a loop, so that a test
// can run several at once:
//   car_list_writer install GAME_FOLDER PREFIX FIRST LAST
//                                                   records a car PREFIX<index> onto every car row
//                                                   of the stock car catalogue from FIRST to LAST,
//                                                   an install each
//   car_list_writer workbench GAME_FOLDER NAME COUNT  adds COUNT rows "NAME-<n>" one at a time,
//                                                   removing every third again right after
//   car_list_writer hold GAME_FOLDER READY_FILE     takes the car list lock, makes READY_FILE and
//                                                   waits with the lock held until it is killed
#include "installer/core/car_list_update.h"

#include "cardata/car_list_paths.h"
#include "cardata/car_list_rows.h"
#include "cardata/seen_car_list_file.h"
#include "cardata/stock_car_catalogue.h"
#include "installer/core/game_folder.h"
#include "platform/folder_lock.h"

#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

using carlist::SeenCarListFile;

void installOntoCarRows(const std::string& gameFolder, const std::string& prefix, int first, int last)
{
    for (int index = first; index <= last; ++index) {
        const std::string& model = stockcars::catalogueRow(index).modelFile1;
        if (model.empty())
            continue;
        installer::InstallChoices choices;
        choices.gameFolder = gameFolder;
        choices.carName = prefix + std::to_string(index);
        choices.selectedStockCars = {index};
        installer::InstallState state;
        state.replacedGameFiles.add(installer::gamePath(gameFolder, "models\\" + model));
        installer::recordSwappedCars(choices, state, [](const std::string& message) {
            std::cerr << message << '\n';
            std::exit(3);
        });
    }
}

void addAndRemoveRows(const std::string& gameFolder, const std::string& name, int count)
{
    // The workbench's own rows stand on an ID that no install touches.
    const auto workbenchRow = [&](int number) -> carlist::CarListRow {
        return {name + "-" + std::to_string(number), {"", "300"}, 0};
    };
    SeenCarListFile file(gameFolder + cardata::kCarListFile);
    carlist::CarList rows;  // the list as the window holds it
    const auto change = [&](const SeenCarListFile::Change& step) {
        if (!file.update(rows, step, SeenCarListFile::RejectedFile::ChangeHeldRows).empty())
            std::exit(3);
    };
    for (int number = 0; number < count; ++number) {
        change([&](carlist::CarList& fileRows, bool) { fileRows.push_back(workbenchRow(number)); });
        if (number % 3 == 2)
            change([&](carlist::CarList& fileRows, bool) {
                const auto place = carlist::placeOfCar(fileRows, workbenchRow(number), 0);
                if (!place)
                    std::exit(4);
                fileRows.erase(fileRows.begin() + static_cast<std::ptrdiff_t>(*place));
            });
    }
}

[[noreturn]] void holdTheLock(const std::string& gameFolder, const std::string& readyFile)
{
    const platform::FolderLock lock(gameFolder + cardata::kCarListFolder);
    std::ofstream{readyFile};
    for (;;)
        ::pause();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    // Each program makes the car list folders before it changes the list.
    if (argc > 2)
        cardata::createCarListFolders(argv[2]);
    if (mode == "install" && argc == 6)
        installOntoCarRows(argv[2], argv[3], std::stoi(argv[4]), std::stoi(argv[5]));
    else if (mode == "workbench" && argc == 5)
        addAndRemoveRows(argv[2], argv[3], std::stoi(argv[4]));
    else if (mode == "hold" && argc == 4)
        holdTheLock(argv[2], argv[3]);
    else {
        std::cerr << "usage: car_list_writer install|workbench|hold GAME_FOLDER ARGUMENTS\n";
        return 2;
    }
    return 0;
}
