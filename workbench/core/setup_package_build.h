#pragma once
// The steps of a setup package build that need no window: the staging folder "tmpcreate" in the
// game folder, the self-extractor's configuration and the build batch in the 7-Zip folder, and
// the command that runs the batch.
#include "workbench/core/build_folders.h"
#include "workbench/core/setup_package_inputs.h"

#include <optional>
#include <string>
#include <vector>

namespace workbench {

// Whether a car name can name the package file: not empty, "." or "..", and without a control
// character or any of \ / : * ? " < > |. The name also reaches the build batch's command lines.
bool namesAFile(const std::string& name);

// Whether a name holds a folder part (\ / :), so that it would lead out of its package folder.
bool holdsFolderPart(const std::string& name);

// The folder with a closing separator; an empty folder stays empty.
std::string withClosingSeparator(const std::string& folder);

// The package that the build makes: "tolvane\setupfiles\<car name>.exe" in the game folder.
std::string setupPackagePath(const std::string& gameFolder, const std::string& carName);

// The self-extractor module in the 7-Zip folder that the batch joins in front of the package.
std::string selfExtractorModulePath(const std::string& sevenZipFolder);

// The bytes that a package joined in the 7-Zip folder starts with: its self-extractor module,
// its "config.txt" and the signature of a 7z archive. Throws platform::FileOpenError when the
// module or the configuration cannot be read.
std::string joinedPackageStart(const std::string& sevenZipFolder);

// Fills the staging folder with the package tree: "setup.ini", "models" (always), "maps", "cars",
// "color", "tables\vehicles.bin", "sounds", "setup.bmp" and "readme.txt" as far as the inputs have
// them, and "setup.exe" from the working folder's "installer.exe". Nothing in it is removed first
// (the build has removed what an earlier build left); a copy that fails leaves its file out.
// Throws platform::InOutError for a folder and platform::FileCreateError for a file that cannot
// be written.
void stagePackageTree(const std::string& gameFolder, const SetupPackageInputs& inputs);

// Makes "config.txt" in the 7-Zip folder hold the three lines of sfxConfigLines(). One that
// starts otherwise is first copied over "config_tv_backup.txt"; when that copy fails it is left
// as it was and platform::FileCreateError names the backup.
void ensureSfxConfig(const std::string& sevenZipFolder);

// Makes the working folder and "tolvane\setupfiles" where missing and writes "createsetup.bat"
// into the 7-Zip folder.
void writeBuildBatch(const std::string& gameFolder, const std::string& sevenZipFolder, const std::string& carName);

// "cmd /c start " and the batch's path; a path with a blank is quoted, after the empty title that
// "start" then takes first.
std::string buildCommandLine(const std::string& sevenZipFolder);

struct SetupPackageRun {
    std::string command = {};              // the build command line
    bool started = false;                  // whether the command could be started
    bool built = false;                    // whether a package new since the run began is there, joined
                                           // from this 7-Zip folder's module and configuration and an
                                           // archive of every file staged, each with its size
    std::vector<std::string> output = {};  // what the batch printed, when it started
    std::vector<std::string> errors = {};
    std::optional<BuildObstacle> obstacle = {};  // why nothing was done, when the folders were not free
};

// The whole build: takes the folders (takeBuildFolders()), stages the package tree, writes the
// 7-Zip folder's files (whose path needs its closing separator) and runs the build command, which
// holds the folders' locks until it and all it started have ended. The inputs are not checked
// (see setupPackageRefusal()). Throws as stagePackageTree(), ensureSfxConfig() and
// joinedPackageStart() do.
SetupPackageRun buildSetupPackage(const std::string& gameFolder, const std::string& sevenZipFolder,
                                  const SetupPackageInputs& inputs);

}  // namespace workbench
