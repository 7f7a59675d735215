#pragma once
// The game folder that the installer proposes at start: the folder that the game's setup
// stored in the registry value "idir".
#include "platform/registry.h"

#include <optional>
#include <string>

namespace installer {

// The folder field's text when the registry proposes none.
inline constexpr const char* kDesignGameFolder = "C:\\Program Files\\Mafia\\";

// The folder held by the value: binary data of single-byte characters, ending at its first NUL
// byte (the game's setup stores the folder with a closing NUL). None for a missing value, one of
// another type, or one that holds no folder text.
std::optional<std::string> gameFolderOfValue(const std::optional<platform::RegistryValue>& value);

// The folder of the game's registry value, read from the Wine prefix's registry.
std::optional<std::string> proposedGameFolder();

}  // namespace installer
