#pragma once
// A stand-in xdg-open on PATH that writes down what it was given, for as long as it lives.
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace testing_support {

class RecordingOpener {
public:
    RecordingOpener()
    {
        folder_.writeFile("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.given\"\n");
        std::filesystem::permissions(folder_.path() + "bin/xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        searchPath_.emplace("PATH", folder_.path() + "bin:" + (path ? path : "/usr/bin:/bin"));
    }

    // What the opener was handed, waiting a while for it to run; nullopt when it never did.
    std::optional<std::string> given()
    {
        for (int attempt = 0; attempt < 500 && !folder_.exists("bin/xdg-open.given"); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!folder_.exists("bin/xdg-open.given"))
            return std::nullopt;
        std::string target = folder_.readFile("bin/xdg-open.given");
        std::filesystem::remove(folder_.path() + "bin/xdg-open.given");
        return target;
    }

private:
    TempFolder folder_;
    std::optional<ScopedVariable> searchPath_;
};

}  // namespace testing_support
