#include "workbench/core/setup_package_refusal.h"

#include "platform/codepage.h"
#include "platform/control_characters.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "workbench/core/setup_package_build.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace workbench {
namespace {

using Reason = SetupPackageRefusal::Reason;

// Where a field's texts go, and so what they cannot carry besides what Windows-1252 cannot hold.
enum class Use {
    ReadmeLine,  // one entry of readme.txt, which takes its lines as they come
    IniText,     // a part of setup.ini's first line: a control character would break the line
    Name,        // a folder or file name in a quoted word of the batch, a line of setup.ini or
                 // the package tree: no control character and no double quote
};

struct FieldTexts {
    PackageField field;
    Use use;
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
        {PackageField::GameFolder, Use::Name, {gameFolder}},
        {PackageField::SevenZipFolder, Use::Name, {sevenZipFolder}},
        {PackageField::Model, Use::Name, {platform::fileNameOf(inputs.model)}},
        {PackageField::DamageModel, Use::Name, {platform::fileNameOf(inputs.damageModel)}},
        {PackageField::ModelVariants, Use::Name, listedNames(inputs.modelVariants)},
        {PackageField::MapsFiles, Use::Name, listedNames(inputs.mapsFiles)},
        {PackageField::ColourFiles, Use::Name, listedNames(inputs.colourFiles)},
        {PackageField::GermanReadme, Use::ReadmeLine, inputs.readme[0]},
        {PackageField::EnglishReadme, Use::ReadmeLine, inputs.readme[1]},
        {PackageField::CzechReadme, Use::ReadmeLine, inputs.readme[2]},
        {PackageField::FrenchReadme, Use::ReadmeLine, inputs.readme[3]},
        {PackageField::CarName, Use::Name, {inputs.carName}},
        {PackageField::ModderName, Use::IniText, {inputs.modderName}},
        {PackageField::MailAddress, Use::IniText, {inputs.mailAddress}},
    };
}

bool breaks(Use use, char character)
{
    return use != Use::ReadmeLine &&
           (platform::isControlCharacter(character) || (use == Use::Name && character == '"'));
}

// The reason why the text cannot go where the field's texts go, for its first character that
// cannot; nullopt when it can go there.
std::optional<SetupPackageRefusal> uncarriedCharacter(const FieldTexts& field, const std::string& text)
{
    // Every character that breaks a line or a quoted word is a single byte, so the text before
    // it holds whole characters.
    const std::size_t breaking =
        std::find_if(text.begin(), text.end(), [&](char c) { return breaks(field.use, c); }) - text.begin();
    if (std::optional<std::string> character = platform::firstCharacterOutsideCp1252(text.substr(0, breaking)))
        return SetupPackageRefusal{Reason::UnstorableCharacter, field.field, text, std::move(*character)};
    if (breaking < text.size())
        return SetupPackageRefusal{Reason::BreakingCharacter, field.field, text, text.substr(breaking, 1)};
    return std::nullopt;
}

std::optional<SetupPackageRefusal> uncarriedCharacter(const std::string& gameFolder, const std::string& sevenZipFolder,
                                                      const SetupPackageInputs& inputs)
{
    for (const FieldTexts& field : writtenTexts(gameFolder, sevenZipFolder, inputs))
        for (const std::string& text : field.texts)
            if (std::optional<SetupPackageRefusal> refusal = uncarriedCharacter(field, text))
                return refusal;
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
    if (std::optional<SetupPackageRefusal> refusal = uncarriedCharacter(gameFolder, sevenZipFolder, inputs))
        return refusal;
    if (const std::optional<Reason> fault = sevenZipFolderFault(sevenZipFolder, inputs.carName))
        return SetupPackageRefusal{*fault};
    return std::nullopt;
}

}  // namespace workbench
