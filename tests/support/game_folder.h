#pragma once
// A temporary game folder with the stock files a test needs.
#include "tests/support/temp_folder.h"

#include <string>

namespace testing_support {

class GameFolder : public TempFolder {
public:
    // The program path whose folder is this game folder.
    std::string programPath() const { return path() + "tolvane"; }

    // Places the stock car's model files, damage model and sounds; each file's content names it,
    // so a test can tell a stock file from a swapped one.
    void addStockCar(int stockCarIndex) const;
    void addTablesFile(const std::string& content = "stock vehicles table") const;

    // The content a stock file placed by addStockCar() has.
    static std::string stockContent(const std::string& fileName);
};

}  // namespace testing_support
