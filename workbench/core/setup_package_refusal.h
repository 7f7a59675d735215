#pragma once
// Why a setup package build cannot start, found before anything is staged: a car name that
// cannot name the package, a 7-Zip folder that cannot make it, or a text that the package's
// files or the build batch, all written in Windows-1252, cannot hold: a character outside
// Windows-1252, a line break or other control character in a text that goes into a line, or a
// double quote in a folder or file name, which would end a quoted word of the batch.
#include "workbench/core/setup_package_inputs.h"

#include <optional>
#include <string>

namespace workbench {

// The inputs and folders whose texts go into the package or the build batch, in the order in
// which they are checked.
enum class PackageField {
    GameFolder,
    SevenZipFolder,
    Model,
    DamageModel,
    ModelVariants,
    MapsFiles,
    ColourFiles,
    GermanReadme,
    EnglishReadme,
    CzechReadme,
    FrenchReadme,
    CarName,
    ModderName,
    MailAddress,
};

struct SetupPackageRefusal {
    enum class Reason {
        InvalidCarName,    // the car name cannot name the package file
        NoSevenZipFolder,  // none in use
        SevenZipFolderMissing,
        NoSelfExtractor,      // the 7-Zip folder lacks "7zS.sfx"
        PackageNameTaken,     // the 7-Zip folder holds "<car name>.exe" already
        UnstorableCharacter,  // a field holds a character outside Windows-1252
        BreakingCharacter,    // a field holds a control character or a double quote that it cannot carry
    };
    Reason reason;
    // For the two character reasons: the field, its text that holds the character (a folder, a
    // file name, a line of a readme) and the text's first character that the field cannot carry,
    // in UTF-8.
    PackageField field = {};
    std::string text = {};
    std::string character = {};
    bool operator==(const SetupPackageRefusal&) const = default;
};

// The first reason why the build cannot start, or nullopt when it can. Both folders end in a
// separator; the 7-Zip folder is the one in use.
std::optional<SetupPackageRefusal> setupPackageRefusal(const std::string& gameFolder, const std::string& sevenZipFolder,
                                                       const SetupPackageInputs& inputs);

}  // namespace workbench
