#pragma once
// A temporary game folder laid out as the run command lays one out: the workbench linked in as
// "tolvane.exe" beside the working folder "tolvane", plus the stock files a test needs.
#include "tests/support/temp_folder.h"

#include <string>

namespace testing_support {

class GameFolder : public TempFolder {
public:
    GameFolder();

    // The path by which the workbench is started in this game folder: a link to the running
    // program, named as the run command names it.
    std::string programPath() const { return path() + "tolvane.exe"; }

    // A game folder in which the workbench never ran: without its working folder.
    void removeWorkingFolder() const;

    // Places the stock car's model files, damage model and sounds; each file's content names it,
    // so a test can tell a stock file from a swapped one.
    void addStockCar(int stockCarIndex) const;
    void addTablesFile(const std::string& content = "stock vehicles table") const;

    // The content a stock file placed by addStockCar() has.
    static std::string stockContent(const std::string& fileName);
};

}  // namespace testing_support
