/*
 * Fills a TempFolder as a game folder. The WorkbenchPlaced layout links the running test program
 * as tolvane.exe and creates its working folder. The add methods write stock files whose content
 * is built from the file name.
 */
#include "tests/support/game_folder.h"

#include "cardata/stock_car_catalogue.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace testing_support {

GameFolder::GameFolder(Layout layout)
{
    if (layout == Layout::Bare)
        return;
    // /proc/self/exe reads as the path of the running executable, so the link points at the test
    // program itself.
    fs::create_symlink(fs::read_symlink("/proc/self/exe"), programPath());
    fs::create_directory(path() + "tolvane");
}

void GameFolder::removeWorkingFolder() const
{
    fs::remove_all(path() + "tolvane");
}

void GameFolder::addStockCar(int stockCarIndex) const
{
    const stockcars::StockCarEntry& car = stockcars::catalogueRow(stockCarIndex);
    // Catalogue rows leave unused model slots empty, and those are skipped.
    for (const std::string* model : {&car.modelFile1, &car.modelFile2, &car.damageModel})
        if (!model->empty())
            writeFile("models/" + *model, stockContent(*model));
    for (const std::string& sound : stockcars::soundFiles(car))
        if (!sound.empty())
            writeFile("sounds/" + sound, stockContent(sound));
}

void GameFolder::addTablesFile(const std::string& content) const
{
    writeFile("tables/vehicles.bin", content);
}

std::string GameFolder::stockContent(const std::string& fileName)
{
    // For example, stockContent("car.mdl") is "stock car.mdl".
    return "stock " + fileName;
}

}  // namespace testing_support
