#pragma once
// A stand-in command interpreter "cmd" on PATH, for as long as it lives: it writes down the
// arguments of its last start and then runs the shell lines a test gives it, so that a test
// decides what the build batch leaves behind and prints.
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

class StandInCmd {
public:
    explicit StandInCmd(const std::string& shellLines)
    {
        folder_.writeFile("bin/cmd", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n" + shellLines + "\n");
        std::filesystem::permissions(folder_.path() + "bin/cmd", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        searchPath_.emplace("PATH", folder_.path() + "bin:" + (path ? path : "/usr/bin:/bin"));
    }

    bool started() const { return folder_.exists("bin/cmd.arguments"); }

    // The arguments of the last start, one each.
    std::vector<std::string> arguments() const
    {
        std::vector<std::string> all;
        std::istringstream lines(folder_.readFile("bin/cmd.arguments"));
        for (std::string line; std::getline(lines, line);)
            all.push_back(line);
        return all;
    }

private:
    TempFolder folder_;
    std::optional<ScopedVariable> searchPath_;
};

}  // namespace testing_support
