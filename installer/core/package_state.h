#pragma once
// What the wizard reads from its package at start and the install works from.
#include "installer/core/setup_ini.h"

#include <array>
#include <string>
#include <vector>

namespace installer {

struct PackageState {
    std::string packageFolder;               // the running program's folder, with its closing "/"
    std::vector<std::string> setupIniLines;  // setup.ini's lines 1 to 103; none when it is unusable
    std::string mailAddress;                 // the modder's, for the mail link
    std::string sourceModel;                 // the model file to install: the package's or a variant
    std::string damageModelSource;           // empty when the package has no damage model
    std::array<std::string, kMapsFileCount> mapsFileNames;  // entry 0 is the paint file
};

// The package's own model: package folder + "models\\" + the model file of setup.ini line 2;
// empty when that line names none.
std::string packageModelSource(const std::string& packageFolder, const SetupIni& ini);

// The package's damage model, from line 3 in the same way.
std::string packageDamageModelSource(const std::string& packageFolder, const SetupIni& ini);

}  // namespace installer
