#include "tests/support/game_folder.h"

#include "workbench/shared/stock_car_catalogue.h"

namespace testing_support {

void GameFolder::addStockCar(int stockCarIndex) const
{
    const stockcars::StockCarEntry& car = stockcars::catalogueRow(stockCarIndex);
    for (const std::string* model : {&car.modelFile1, &car.modelFile2, &car.damageModel})
        if (!model->empty())
            writeFile("models/" + *model, stockContent(*model));
    for (const std::string* sound : {&car.engineStartSound, &car.engineStopSound, &car.engineBaseToneSound,
                                     &car.accelerationSound, &car.hornSound})
        if (!sound->empty())
            writeFile("sounds/" + *sound, stockContent(*sound));
}

void GameFolder::addTablesFile(const std::string& content) const
{
    writeFile("tables/vehicles.bin", content);
}

std::string GameFolder::stockContent(const std::string& fileName)
{
    return "stock " + fileName;
}

}  // namespace testing_support
