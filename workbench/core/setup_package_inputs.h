#pragma once
// What the modder entered on the five builder pages, as the setup package build reads it.
#include "workbench/core/paired_file_list.h"

#include <array>
#include <string>
#include <vector>

namespace workbench {

// The readme's lines in German, English, Czech and French, each as the installer's readme memo
// shows it: one entry per line of the memo, wrapped lines included.
using ReadmeLines = std::array<std::vector<std::string>, 4>;

// Full paths are empty when no file was chosen.
struct SetupPackageInputs {
    std::string model = {};
    std::string damageModel = {};
    std::vector<PairedFile> modelVariants = {};
    std::vector<PairedFile> mapsFiles = {};  // the paint file first
    std::vector<PairedFile> colourFiles = {};
    std::array<std::string, 5> sounds = {};  // engine start, engine stop, engine base tone, acceleration, horn
    std::string tablesFile = {};
    std::string setupPicture = {};
    ReadmeLines readme = {};
    std::string carName = {};
    std::string modderName = {};
    std::string mailAddress = {};
};

}  // namespace workbench
