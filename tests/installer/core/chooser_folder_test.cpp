/*
 * Checks the folder chooser against a fake Wine prefix. The fixture builds drive_c with a few game
 * folders and a dosdevices folder whose c: and z: links lead to drive_c and to the host root, then
 * points WINEPREFIX at it. The tests read the drive list and the start folder from that prefix,
 * and render the folder list through captions. They walk the list with folderOfRow and check how a
 * folder is written out. A last test sets WINEPREFIX to a folder that does not exist.
 */
#include "installer/core/chooser_folder.h"

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using installer::ChooserFolder;
using installer::FolderListRow;
using testing_support::ScopedVariable;
using testing_support::TempFolder;

// Flattens the rows into one string so a whole list compares in one check: each row becomes depth
// spaces, '+' when open or '-' when closed, its caption and a '|'; a closed row Mafia at depth 2
// gives "  -Mafia|".
std::string captions(const std::vector<FolderListRow>& rows)
{
    std::string shown;
    for (const FolderListRow& row : rows)
        shown += std::string(static_cast<std::size_t>(row.depth), ' ') + (row.open ? "+" : "-") + row.caption + "|";
    return shown;
}

class ChooserFolderTest : public testing::Test {
protected:
    ChooserFolderTest()
    {
        fs::create_directories(prefix.path() + "drive_c/Games/Mafia");
        fs::create_directories(prefix.path() + "drive_c/Games/Other");
        fs::create_directories(prefix.path() + "drive_c/windows");
        fs::create_directories(prefix.path() + "dosdevices");
        fs::create_directory_symlink("../drive_c", prefix.path() + "dosdevices/c:");
        fs::create_directory_symlink("/", prefix.path() + "dosdevices/z:");
    }

    // Declared before winePrefix, so it is built first and its path exists when the variable is
    // set.
    TempFolder prefix;
    ScopedVariable winePrefix{"WINEPREFIX", prefix.path()};
};

TEST_F(ChooserFolderTest, TheDrivesAreThePrefixsAndTheChooserStartsAtC)
{
    EXPECT_EQ(installer::chooserDrives(), (std::vector<std::string>{"C:\\", "Z:\\"}));
    EXPECT_EQ(installer::chooserStartFolder(), (ChooserFolder{"C:\\", {}}));
}

TEST_F(ChooserFolderTest, TheListShowsTheWayDownOpenedAndTheSubFoldersBelow)
{
    const ChooserFolder games{"C:\\", {"Games"}};
    const std::vector<FolderListRow> rows = installer::folderListRows(games);
    EXPECT_EQ(captions(rows), "+C:\\| +Games|  -Mafia|  -Other|");
    // Row 2 of the list above is Mafia, so choosing it goes one level down; row 0 of Mafia's own
    // list is the drive and leads back to its root.
    const ChooserFolder mafia = installer::folderOfRow(games, rows, 2);
    EXPECT_EQ(mafia, (ChooserFolder{"C:\\", {"Games", "Mafia"}}));
    EXPECT_EQ(installer::folderOfRow(mafia, installer::folderListRows(mafia), 0), (ChooserFolder{"C:\\", {}}));
}

TEST_F(ChooserFolderTest, AFolderIsShownWithoutAndClosedWithTheSeparatorOfItsKindOfPath)
{
    struct Case {
        ChooserFolder folder;
        std::string text;
        char separator;
    };
    // A drive-letter root keeps its backslash and a host root its slash, while a deeper folder is
    // written without a closing separator; the separator to add comes from closingSeparatorOf.
    const Case cases[] = {
        {{"C:\\", {}}, "C:\\", '\\'},
        {{"C:\\", {"Games", "Mafia"}}, "C:\\Games\\Mafia", '\\'},
        {{"/", {}}, "/", '/'},
        {{"/", {"home", "player"}}, "/home/player", '/'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(installer::folderText(c.folder), c.text);
        EXPECT_EQ(installer::closingSeparatorOf(c.folder), c.separator) << c.text;
    }
}

TEST(ChooserFolderWithoutPrefix, TheHostRootIsTheOneDrive)
{
    TempFolder empty;
    // The prefix points at a folder that does not exist, so the chooser falls back to the host
    // root alone.
    ScopedVariable winePrefix("WINEPREFIX", empty.path() + "missing");
    EXPECT_EQ(installer::chooserDrives(), (std::vector<std::string>{"/"}));
    EXPECT_EQ(installer::chooserStartFolder(), (ChooserFolder{"/", {}}));
}

}  // namespace
