#include "workbench/core/setup_package_refusal.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "workbench/core/setup_package_build.h"

#include <utility>
#include <vector>

namespace workbench {
namespace {

using Reason = SetupPackageRefusal::Reason;

struct FieldTexts {
    PackageField field;
    std::vector<std::string> texts;
};

std::vector<std::string> listedNames(const std::vector<PairedFile>& files)
{
    std::vector<std::string> names;
    for (const PairedFile& file : files)
        names.push_back(file.name);
    return names;
}

// Every text that the build writes into the package's files or the batch, by its field.
std::vector<FieldTexts> writtenTexts(const std::string& gameFolder, const std::string& sevenZipFolder,
                                     const SetupPackageInputs& inputs)
{
    return {
        {PackageField::GameFolder, {gameFolder}},
        {PackageField::SevenZipFolder, {sevenZipFolder}},
        {PackageField::Model, {platform::fileNameOf(inputs.model)}},
        {PackageField::DamageModel, {platform::fileNameOf(inputs.damageModel)}},
        {PackageField::ModelVariants, listedNames(inputs.modelVariants)},
        {PackageField::MapsFiles, listedNames(inputs.mapsFiles)},
        {PackageField::ColourFiles, listedNames(inputs.colourFiles)},
        {PackageField::GermanReadme, inputs.readme[0]},
        {PackageField::EnglishReadme, inputs.readme[1]},
        {PackageField::CzechReadme, inputs.readme[2]},
        {PackageField::FrenchReadme, inputs.readme[3]},
        {PackageField::CarName, {inputs.carName}},
        {PackageField::ModderName, {inputs.modderName}},
        {PackageField::MailAddress, {inputs.mailAddress}},
    };
}

std::optional<SetupPackageRefusal> unstorableCharacter(const std::string& gameFolder, const std::string& sevenZipFolder,
                                                       const SetupPackageInputs& inputs)
{
    for (const auto& [field, texts] : writtenTexts(gameFolder, sevenZipFolder, inputs))
        for (const std::string& text : texts)
            if (std::optional<std::string> character = platform::firstCharacterOutsideCp1252(text))
                return SetupPackageRefusal{Reason::UnstorableCharacter, field, std::move(*character)};
    return std::nullopt;
}

std::optional<Reason> sevenZipFolderFault(const std::string& sevenZipFolder, const std::string& carName)
{
    if (sevenZipFolder.empty())
        return Reason::NoSevenZipFolder;
    if (!platform::directoryExists(sevenZipFolder))
        return Reason::SevenZipFolderMissing;
    if (!platform::fileExists(selfExtractorModulePath(sevenZipFolder)))
        return Reason::NoSelfExtractor;
    // The batch names the joined program after the car in this folder before it moves it out;
    // a file of that name already there would be moved instead. The path lookup ignores case.
    const std::string packageName = sevenZipFolder + carName + ".exe";
    if (platform::fileExists(packageName) || platform::directoryExists(packageName))
        return Reason::PackageNameTaken;
    return std::nullopt;
}

}  // namespace

std::optional<SetupPackageRefusal> setupPackageRefusal(const std::string& gameFolder, const std::string& sevenZipFolder,
                                                       const SetupPackageInputs& inputs)
{
    if (!namesAFile(inputs.carName))
        return SetupPackageRefusal{Reason::InvalidCarName};
    if (std::optional<SetupPackageRefusal> refusal = unstorableCharacter(gameFolder, sevenZipFolder, inputs))
        return refusal;
    if (const std::optional<Reason> fault = sevenZipFolderFault(sevenZipFolder, inputs.carName))
        return SetupPackageRefusal{*fault};
    return std::nullopt;
}

}  // namespace workbench
