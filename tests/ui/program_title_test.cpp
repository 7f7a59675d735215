/*
 * Checks ui::programTitle on paths with either slash kind. It takes the last part, cuts it at its
 * first dot, and sets the first letter upper and the rest lower, so "/x.d/setup.tar.gz" gives
 * "Setup".
 */
#include "ui/program_title.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ProgramTitle, IsTheFileNameUpToItsFirstStopCapitalised)
{
    struct Case {
        std::string path;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"tolvane", "Tolvane"},
        {"setup.exe", "Setup"},
        {"/x/TOLVANE.bin", "Tolvane"},
        {"/home/me/games/mafia/installer", "Installer"},
        {"C:\\Games\\Mafia\\tolvane.exe", "Tolvane"},
        {"/x.d/setup.tar.gz", "Setup"},
        {"./mIxEd", "Mixed"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::programTitle(c.path), c.title) << "path: " << c.path;
}

}  // namespace
