#pragma once
// A temporary game folder with the stock files a test needs; for the workbench's tests laid out
// as the run command lays one out.
#include "tests/support/temp_folder.h"

#include <string>

namespace testing_support {

class GameFolder : public TempFolder {
public:
    // What the folder holds before the test adds its own files.
    enum class Layout {
        Bare,             // nothing
        WorkbenchPlaced,  // the workbench linked in as "tolvane.exe" beside its working folder "tolvane"
    };

    explicit GameFolder(Layout layout = Layout::Bare);

    // The path by which the workbench is started in this game folder, named as the run command
    // names it; in a folder laid out with WorkbenchPlaced, a link to the running program.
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
