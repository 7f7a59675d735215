#pragma once
// The lines of the four text files that a setup package build writes: "setup.ini" and
// "readme.txt" of the package, "config.txt" and "createsetup.bat" in the 7-Zip folder.
#include "workbench/core/setup_package_inputs.h"

#include <string>
#include <vector>

namespace workbench {

// Line 1 the car's, the modder's name and the mail address joined by ", "; line 2 the model's
// file name; line 3 the damage model's file name; then the maps files' names in list order.
std::vector<std::string> setupIniLines(const SetupPackageInputs& inputs);

// Whether the package gets a readme: the German or the English readme has a line, or the Czech
// or the French one has a first line that is not empty.
bool readmeIsWritten(const ReadmeLines& readme);

// The four sections "[deutsch]", "[english]", "[cesky]", "[francais]" with entries "1=", "2=", ...
// one per line, an empty line written as the no-break space (0xA0 in the file); an empty line
// after every section but the last.
std::vector<std::string> readmeTxtLines(const ReadmeLines& readme);

// The self-extractor's configuration: run "newcar/setup.exe" with the extraction folder.
const std::vector<std::string>& sfxConfigLines();

// Whether a configuration starts with the three lines of sfxConfigLines(); a shorter one differs.
bool sfxConfigMatches(const std::vector<std::string>& lines);

// The 19 lines of "createsetup.bat": copy the staging folder to "newcar" in the 7-Zip folder, pack
// it, join the self-extracting package, clean up, name the package after the car and move it into
// "tolvane\setupfiles\". Both folders end in a separator.
std::vector<std::string> buildBatchLines(const std::string& gameFolder, const std::string& sevenZipFolder,
                                         const std::string& carName);

}  // namespace workbench
