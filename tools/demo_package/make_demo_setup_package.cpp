// Builds a setup package of the demo game folder's sample car mod, as the workbench's builder
// pages build one: into "tolvane/setupfiles" of the game folder, with the installer that lies in
// its working folder, through the 7-Zip folder given. cmd is taken from beside this program.
#include "platform/paths.h"
#include "workbench/core/setup_package_build.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: make_demo_setup_package <game folder> <7-Zip folder>\n";
        return 2;
    }
    const std::string game = workbench::withClosingSeparator(fs::absolute(argv[1]).string());
    const std::string sevenZip = workbench::withClosingSeparator(fs::absolute(argv[2]).string());
    const std::string mod = game + "sample-car-mod/";
    const workbench::SetupPackageInputs inputs{
        .model = mod + "roadster00.4ds",
        .mapsFiles = {{"roadster_paint.bmp", mod + "roadster_paint.bmp"},
                      {"roadster_interior.tga", mod + "roadster_interior.tga"}},
        .readme = {{{"Ein offener Roadster von 1932."}, {"An open roadster of 1932."},
                    {"Otev\u0159en\u00FD roadster z roku 1932."}, {"Un roadster d\u00E9capotable de 1932."}}},
        .carName = "Roadster 1932",
        .modderName = "Demo Modder",
        .mailAddress = "demo.modder@example.org",
    };
    try {
        const workbench::SetupPackageRun run = workbench::buildSetupPackage(game, sevenZip, inputs);
        if (!run.built) {
            std::cerr << "The demo setup package was not built by: " << run.command << "\n";
            for (const auto* lines : {&run.output, &run.errors})
                for (const std::string& line : *lines)
                    std::cerr << line << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "The demo setup package was not built: " << error.what() << "\n";
        return 1;
    }
    std::cout << "Demo setup package: " << platform::displayPath(workbench::setupPackagePath(game, inputs.carName)) << "\n";
    return 0;
}
