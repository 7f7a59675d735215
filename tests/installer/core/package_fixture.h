#pragma once
// A package folder as the self-extractor leaves it, and a game folder to install it into.
#include "installer/core/install.h"
#include "tests/support/game_folder.h"

#include <string>

namespace installer_testing {

// The package of the car "Speedster GT": setup.ini, the model and damage model in "models" and
// the paint file and one more maps file in "maps". Each package file's content names it.
class PackageFolder : public testing_support::TempFolder {
public:
    PackageFolder()
    {
        writeFile("setup.ini",
                  "Speedster GT, Hans, hans@example.org\r\nnew.4ds\r\nnewcrash.4ds\r\npaint.bmp\r\nwheel.tga\r\n");
        for (const char* file : {"models/new.4ds", "models/newcrash.4ds", "maps/paint.bmp", "maps/wheel.tga"})
            add(file);
    }

    // Places a package file (relative path with "/").
    void add(const std::string& relativePath) const { writeFile(relativePath, content(relativePath)); }

    static std::string content(const std::string& relativePath) { return "package " + relativePath; }

    // The package state as the wizard reads it from setup.ini, the game folder, and no choice yet.
    installer::InstallChoices choices(const std::string& gameFolder) const
    {
        return {.gameFolder = gameFolder,
                .packageFolder = path(),
                .sourceModel = path() + "models\\new.4ds",
                .damageModelSource = path() + "models\\newcrash.4ds",
                .mapsFiles = {"paint.bmp", "wheel.tga"},
                .carName = "Speedster GT"};
    }
};

}  // namespace installer_testing
