/*
 * Turns the model names parsed from setup.ini into paths of the package's model and damage model,
 * or empty strings when none is named.
 */
#include "installer/core/package_state.h"

#include "installer/core/package_files.h"

namespace installer {
namespace {

std::string modelsFile(const std::string& packageFolder, const std::string& name)
{
    // An empty name yields an empty path rather than the bare "models\" folder, which is how
    // callers see that no model is named.
    return name.empty() ? std::string() : packageModelPath(packageFolder, name);
}

}  // namespace

std::string packageModelSource(const std::string& packageFolder, const SetupIni& ini)
{
    return modelsFile(packageFolder, ini.modelFile);
}

std::string packageDamageModelSource(const std::string& packageFolder, const SetupIni& ini)
{
    return modelsFile(packageFolder, ini.damageModelFile);
}

}  // namespace installer
