/*
 * Finds one of the interpreter's own commands by name, ignoring case, in a fixed table that gives
 * each command's switch letters, its exit code for an unknown switch and the function that runs
 * it.
 */
#include "cmd/command_table.h"

#include "cmd/commands.h"
#include "platform/ascii.h"

namespace cmd {

const BuiltinCommand* builtinCommand(std::string_view name)
{
    static constexpr BuiltinCommand commands[] = {
        {"xcopy", "e", 4, &copyTree},
        {"cd", "", 1, &changeFolder},
        {"copy", "b", 1, &copyFiles},
        {"rmdir", "sq", 1, &removeFolders},
        {"del", "", 1, &deleteFiles},
        {"ren", "", 1, &renameEntry},
        {"move", "", 1, &moveEntry},
    };
    for (const BuiltinCommand& command : commands) {
        if (platform::equalsIgnoringCase(command.name, name))
            return &command;
    }
    return nullptr;
}

}  // namespace cmd
