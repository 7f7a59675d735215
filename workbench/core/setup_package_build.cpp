/*
 * Carries out a setup package build. It copies the car's files into the staging folder in the game
 * folder, puts the self-extractor configuration and a batch file into the 7-Zip folder, and runs
 * that batch. buildSetupPackage calls these steps in order once takeBuildFolders has locked both
 * folders and cleared leftovers. It then checks the result against the package's start bytes and
 * its archive listing. The name checks and path helpers build the file names that the batch and
 * the package use.
 */
#include "workbench/core/setup_package_build.h"

#include "platform/atomic_write.h"
#include "platform/control_characters.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "cardata/car_list_paths.h"
#include "workbench/core/package_contents.h"
#include "workbench/core/run_and_capture.h"
#include "workbench/core/setup_package_lines.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace workbench {
namespace {

constexpr const char* kStagingFolder = "tmpcreate\\";
// Each sound takes the name at its position in inputs.sounds: the first becomes "on.wav", the
// fourth "1.wav".
constexpr const char* kPackageSounds[] = {"on.wav", "off.wav", "0.wav", "1.wav", "horn.wav"};
// Its length is subtracted from the joined start to find where the archive begins.
constexpr std::string_view kSevenZipSignature = "7z\xBC\xAF\x27\x1C";

bool isSeparator(char character)
{
    return character == '\\' || character == '/';
}

// Copies each listed file into the folder under its listed name; the folder is made for a list
// with rows only.
void copyListedFiles(const std::vector<PairedFile>& files, const std::string& folder)
{
    // No folder is made for an empty list, so the tree has no empty "maps", "cars" or "color".
    if (files.empty())
        return;
    cardata::createFolderIfMissing(folder);
    for (const PairedFile& file : files)
        platform::copyFile(file.path, folder + "\\" + file.name);
}

}  // namespace

bool namesAFile(const std::string& name)
{
    const auto forbidden = [](char character) {
        return platform::isControlCharacter(character) ||
               std::string_view("\\/:*?\"<>|").find(character) != std::string_view::npos;
    };
    // "." and ".." would name a folder, not a file; "Car 1.5" passes, while "a:b" and "a\tb" fail.
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), forbidden);
}

bool holdsFolderPart(const std::string& name)
{
    // Only separators and the drive colon count; "..x" holds no folder part.
    return name.find_first_of("\\/:") != std::string::npos;
}

std::string withClosingSeparator(const std::string& folder)
{
    // Both separators are accepted: "C:/games/" stays as it is, while "C:\games" becomes
    // "C:\games\".
    return folder.empty() || isSeparator(folder.back()) ? folder : folder + "\\";
}

std::string setupPackagePath(const std::string& gameFolder, const std::string& carName)
{
    // gameFolder is joined as it is, so it needs its closing separator: "D:\game\" and "Alpha"
    // give "D:\game\tolvane\setupfiles\Alpha.exe".
    return gameFolder + "tolvane\\setupfiles\\" + carName + ".exe";
}

std::string selfExtractorModulePath(const std::string& sevenZipFolder)
{
    return sevenZipFolder + "7zS.sfx";
}

std::string joinedPackageStart(const std::string& sevenZipFolder)
{
    // The files are read now, before the run; the bytes follow the order in which the package is
    // compared: module, configuration, signature.
    return platform::readFileContents(selfExtractorModulePath(sevenZipFolder)) +
           platform::readFileContents(sevenZipFolder + "config.txt") + std::string(kSevenZipSignature);
}

void stagePackageTree(const std::string& gameFolder, const SetupPackageInputs& inputs)
{
    const std::string staging = gameFolder + kStagingFolder;
    cardata::createFolderIfMissing(staging);

    copyListedFiles(inputs.mapsFiles, staging + "maps");
    platform::saveLines(staging + "setup.ini", setupIniLines(inputs));

    cardata::createFolderIfMissing(staging + "models");
    // The model keeps its own file name; the damage model is copied beside it only when one is
    // given.
    platform::copyFile(inputs.model, staging + "models\\" + platform::fileNameOf(inputs.model));
    if (!inputs.damageModel.empty())
        platform::copyFile(inputs.damageModel, staging + "models\\" + platform::fileNameOf(inputs.damageModel));

    copyListedFiles(inputs.modelVariants, staging + "cars");
    copyListedFiles(inputs.colourFiles, staging + "color");

    if (!inputs.tablesFile.empty()) {
        cardata::createFolderIfMissing(staging + "tables");
        // The tables file is always staged as "vehicles.bin", whatever its own name.
        platform::copyFile(inputs.tablesFile, staging + "tables\\vehicles.bin");
    }
    for (std::size_t sound = 0; sound < inputs.sounds.size(); ++sound) {
        if (inputs.sounds[sound].empty())
            continue;
        cardata::createFolderIfMissing(staging + "sounds");
        platform::copyFile(inputs.sounds[sound], staging + "sounds\\" + kPackageSounds[sound]);
    }
    if (!inputs.setupPicture.empty())
        platform::copyFile(inputs.setupPicture, staging + "setup.bmp");

    // The readme is staged only when readmeIsWritten accepts it.
    if (readmeIsWritten(inputs.readme))
        platform::saveLines(staging + "readme.txt", readmeTxtLines(inputs.readme));
    platform::copyFile(gameFolder + "tolvane/installer.exe", staging + "setup.exe");
}

void ensureSfxConfig(const std::string& sevenZipFolder)
{
    const std::string config = sevenZipFolder + "config.txt";
    if (platform::fileExists(config)) {
        // A configuration that already matches is left untouched, and no backup is made.
        if (sfxConfigMatches(platform::loadLines(config)))
            return;
        const std::string backup = sevenZipFolder + "config_tv_backup.txt";
        // Throwing before saveLines keeps the unmatched config.txt as it was; the error names the
        // backup and carries errno turned into a Windows code.
        if (!platform::copyFile(config, backup))
            throw platform::FileCreateError(platform::displayPath(backup), platform::windowsErrorCodeFor(errno));
    }
    // Reached when there was no config.txt, or after its backup succeeded.
    platform::saveLines(config, sfxConfigLines());
}

void writeBuildBatch(const std::string& gameFolder, const std::string& sevenZipFolder, const std::string& carName)
{
    cardata::createFolderIfMissing(gameFolder + cardata::kWorkingFolder);
    cardata::createFolderIfMissing(gameFolder + "tolvane\\setupfiles");
    // The batch goes into the 7-Zip folder, while the folders it writes to are made in the game
    // folder.
    platform::saveLines(sevenZipFolder + "createsetup.bat", buildBatchLines(gameFolder, sevenZipFolder, carName));
}

std::string buildCommandLine(const std::string& sevenZipFolder)
{
    const std::string batch = sevenZipFolder + "createsetup.bat";
    // "C:\7z\" gives cmd /c start C:\7z\createsetup.bat; a folder with a blank gives cmd /c start
    // "" "…\createsetup.bat", because start takes the first quoted word as the window title.
    if (batch.find_first_of(" \t") == std::string::npos)
        return "cmd /c start " + batch;
    return "cmd /c start \"\" \"" + batch + "\"";
}

SetupPackageRun buildSetupPackage(const std::string& gameFolder, const std::string& sevenZipFolder,
                                  const SetupPackageInputs& inputs)
{
    const BuildFolders folders = takeBuildFolders(gameFolder, sevenZipFolder);
    // Returns before anything is written when a folder is in use or a leftover stays.
    if (folders.obstacle)
        return {.obstacle = folders.obstacle};
    stagePackageTree(gameFolder, inputs);
    // Must come before joinedPackageStart, which reads config.txt and throws when it cannot.
    ensureSfxConfig(sevenZipFolder);
    writeBuildBatch(gameFolder, sevenZipFolder, inputs.carName);

    // A package left by an earlier build, any other file that the batch moved there, and one
    // whose archive lacks a staged file must not pass for this build's.
    const std::string expectedStart = joinedPackageStart(sevenZipFolder);
    // The archive begins where the signature does: a 200-byte module and a 100-byte config give a
    // 306-byte start and an offset of 300.
    const std::uint64_t archiveOffset = expectedStart.size() - kSevenZipSignature.size();
    const PackageFiles staged = stagedPackageFiles(gameFolder);
    const std::string package = setupPackagePath(gameFolder, inputs.carName);
    // Taken before the run, so that an earlier package at this path with an unchanged stamp is not
    // taken for a new one.
    const std::optional<platform::FileStamp> before = platform::fileStamp(package);
    SetupPackageRun run{.command = buildCommandLine(sevenZipFolder)};
    // run.output and run.errors stay empty when the command could not start.
    run.started = RunAndCapture(run.command, run.output, run.errors, folders.lockDescriptors());
    const std::optional<platform::FileStamp> after = platform::fileStamp(package);
    // A package that is missing after the run, whose stamp is unchanged, whose start differs, or
    // whose archive cannot be read (nullopt never equals staged) counts as not built.
    run.built = after && after != before && platform::readFileStart(package, expectedStart.size()) == expectedStart &&
                archivedPackageFiles(package, archiveOffset) == staged;
    return run;
}

}  // namespace workbench
