#pragma once
// The commands the interpreter runs itself, by name.
#include "cmd/arguments.h"
#include "cmd/console.h"

#include <string_view>

namespace cmd {

struct BuiltinCommand {
    std::string_view name;
    std::string_view switches;  // the letters of the switches it takes
    int usageErrorCode;         // its exit code for a switch it does not take
    int (*run)(const Arguments&, Console&);
};

// The command of that name, matched without regard to letter case; null for any other name.
const BuiltinCommand* builtinCommand(std::string_view name);

}  // namespace cmd
