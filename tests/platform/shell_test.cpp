/*
 * Checks, through a RecordingOpener that keeps what shellOpen hands on, that a Windows-style path
 * becomes the existing host path whatever its case, while a link is passed on unchanged.
 */
#include "platform/shell.h"

#include "tests/support/recording_opener.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using testing_support::RecordingOpener;
using testing_support::TempFolder;

namespace {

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
