#include "platform/shell.h"

#include "tests/platform/scoped_environment.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;
using testing_support::ScopedVariable;
using testing_support::TempFolder;

namespace {

// A stand-in xdg-open on PATH that writes down what it was given.
class RecordingOpener {
public:
    RecordingOpener()
    {
        folder_.writeFile("bin/xdg-open",
                          "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.given\"\n");
        fs::permissions(folder_.path() + "bin/xdg-open", fs::perms::owner_all);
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
        fs::remove(folder_.path() + "bin/xdg-open.given");
        return target;
    }

private:
    TempFolder folder_;
    std::optional<ScopedVariable> searchPath_;
};

TEST(ShellOpen, HandsAFolderAsHostPathAndALinkAsGiven)
{
    RecordingOpener opener;
    TempFolder game;
    fs::create_directories(game.path() + "tolvane/setupfiles");
    platform::shellOpen(game.path() + "Tolvane\\SetupFiles");
    EXPECT_EQ(opener.given(), game.path() + "tolvane/setupfiles");
    platform::shellOpen("mailto:velmo@example.org");
    EXPECT_EQ(opener.given(), "mailto:velmo@example.org");
}

}  // namespace
