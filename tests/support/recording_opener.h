#pragma once
// A stand-in xdg-open on PATH that writes down what it was given, for as long as it lives.
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class RecordingOpener {
public:
    RecordingOpener()
    {
        // One line per start; an appended line of this size is written whole.
        folder_.writeFile("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.given\"\n");
        std::filesystem::permissions(folder_.path() + "bin/xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        searchPath_.emplace("PATH", folder_.path() + "bin:" + (path ? path : "/usr/bin:/bin"));
    }

    // The next target the opener was handed, waiting a while for it; nullopt when none came.
    std::optional<std::string> given()
    {
        for (int attempt = 0; attempt < 500; ++attempt) {
            const std::vector<std::string> targets = allGiven();
            if (targets.size() > taken_)
                return targets[taken_++];
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    // Every target handed so far, in the order the openers ran.
    std::vector<std::string> allGiven() const
    {
        std::vector<std::string> targets;
        if (!folder_.exists("bin/xdg-open.given"))
            return targets;
        std::istringstream lines(folder_.readFile("bin/xdg-open.given"));
        for (std::string line; std::getline(lines, line);)
            targets.push_back(line);
        return targets;
    }

private:
    TempFolder folder_;
    std::optional<ScopedVariable> searchPath_;
    std::size_t taken_ = 0;
};

}  // namespace testing_support
