/*
 * Reads the game's install folder from the machine registry and converts its single-byte text to
 * UTF-8, giving none for any unusable value.
 */
#include "installer/core/game_folder_proposal.h"

#include "platform/codepage.h"

namespace installer {

std::optional<std::string> gameFolderOfValue(const std::optional<platform::RegistryValue>& value)
{
    if (!value || value->type != platform::RegistryType::Binary)
        return std::nullopt;
    // Without a NUL, find returns npos, so all of the data is taken.
    const std::string folder = value->bytes.substr(0, value->bytes.find('\0'));
    if (folder.empty())
        return std::nullopt;
    return platform::cp1252ToUtf8(folder);
}

std::optional<std::string> proposedGameFolder()
{
    return gameFolderOfValue(platform::readMachineValue("Software\\Illusion Softworks\\Mafia", "idir"));
}

}  // namespace installer
