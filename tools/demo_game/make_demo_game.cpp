// Makes a small game folder to try the workbench on: the game's folders with placeholder files
// for every stock car's models and sounds, a tables file and the DataXtractor marker, and a
// sample car mod beside them. Each part of the folder is one step below.
#include "workbench/shared/stock_car_catalogue.h"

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

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_demo_game <folder>\n";
        return 2;
    }
    const fs::path game = argv[1];
    addStockCars(game);
    addDataXtractorMarker(game);
    addSampleCarMod(game);
    std::cout << "Demo game folder: " << fs::absolute(game).string() << "\n";
    return 0;
}
