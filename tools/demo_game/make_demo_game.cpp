// Makes a small game folder to try the workbench on: the game's folders with placeholder files
// for every stock car's models and sounds, a tables file and the DataXtractor marker, a sample
// car mod beside them, and a 7-Zip folder with the self-extractor module, saved in the
// workbench's settings, for builds. Each part of the folder is one step below.
#include "platform/ini_file.h"
#include "cardata/stock_car_catalogue.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

void writePlaceholder(const fs::path& file, const std::string& content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void addStockCars(const fs::path& game)
{
    for (int index = 0; index < stockcars::kRowCount; ++index) {
        const stockcars::StockCarEntry& car = stockcars::catalogueRow(index);
        for (const std::string* model : {&car.modelFile1, &car.modelFile2, &car.damageModel})
            if (!model->empty())
                writePlaceholder(game / "models" / *model, "stock model " + *model + "\n");
        for (const std::string& sound : stockcars::soundFiles(car))
            if (!sound.empty())
                writePlaceholder(game / "sounds" / sound, "stock sound " + sound + "\n");
    }
    writePlaceholder(game / "tables" / "vehicles.bin", "stock vehicles table\n");
    fs::create_directories(game / "maps");
}

// The file DataXtractor leaves once it has unpacked the game's data, so that the workbench shows
// the page of a game folder prepared for swapped cars.
void addDataXtractorMarker(const fs::path& game)
{
    writePlaceholder(game / "rw_data.bak", "DataXtractor has run\n");
}

void addSampleCarMod(const fs::path& game)
{
    const fs::path mod = game / "sample-car-mod";
    writePlaceholder(mod / "roadster00.4ds", "sample car model\n");
    writePlaceholder(mod / "roadster_paint.bmp", "sample paint\n");
    writePlaceholder(mod / "roadster_interior.tga", "sample interior\n");
}

// "7z" itself comes from PATH; the batch joins the module that lies in the 7-Zip folder.
void addSevenZipFolder(const fs::path& game, const fs::path& programsFolder)
{
    const fs::path sevenZip = fs::absolute(game / "7-Zip");
    fs::create_directories(sevenZip);
    fs::create_symlink(fs::absolute(programsFolder) / "7zS.sfx", sevenZip / "7zS.sfx");
    fs::create_directories(game / "tolvane");
    platform::writeIniString((game / "tolvane" / "tolvane.ini").string(), "7zip", "path", sevenZip.string() + "/");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: make_demo_game <folder> <folder of the built programs>\n";
        return 2;
    }
    const fs::path game = argv[1];
    addStockCars(game);
    addDataXtractorMarker(game);
    addSampleCarMod(game);
    addSevenZipFolder(game, argv[2]);
    std::cout << "Demo game folder: " << fs::absolute(game).string() << "\n";
    return 0;
}
