/*
 * Builds the paths of a package's models and model variants, and lists the file names that a
 * package folder offers, dropping those that platform::isBareFileName rejects.
 */
#include "installer/core/package_files.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace installer {

std::string packageModelPath(const std::string& packageFolder, const std::string& modelFile)
{
    return packageFolder + "models\\" + modelFile;
}

std::string packageVariantPath(const std::string& packageFolder, const std::string& variant)
{
    // Example: packageFolder "P\" and variant "red.mdl" give "P\cars\red.mdl".
    return packageFolder + kVariantFolder + "\\" + variant;
}

std::vector<std::string> packageFileNames(const std::string& folder)
{
    std::vector<std::string> names = platform::listFiles(folder);
    // Names that fail the check are removed in place; the remaining names keep the order the
    // listing gave.
    std::erase_if(names, [](const std::string& name) { return !platform::isBareFileName(name); });
    return names;
}

}  // namespace installer
