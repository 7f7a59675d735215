// The folder chooser: the prefix's drives, or the host root without a prefix, and "OK" closing
// the chosen folder with the separator of its kind of path.
#include "tests/installer/wizard_fixture.h"
#include "tests/support/keyboard.h"

namespace {

namespace fs = std::filesystem;
using testing_support::pressOn;
using testing_support::WizardTest;

// Each test writes the standard setup.ini first, so the wizard starts with a package to install.
class FolderChooserTest : public WizardTest {
protected:
    void SetUp() override { package.writeStandardSetupIni(); }

    // Lays out the prefix: drive_c holds Games/Mafia, and dosdevices holds the links c:, which
    // points to drive_c, and z:, which points to the host root. The chooser offers these links as
    // its drives.
    void makeDriveC()
    {
        fs::create_directories(prefix.path() + "drive_c/Games/Mafia");
        fs::create_directories(prefix.path() + "dosdevices");
        fs::create_directory_symlink("../drive_c", prefix.path() + "dosdevices/c:");
        fs::create_directory_symlink("/", prefix.path() + "dosdevices/z:");
    }

    installer::TForm2& chooser() { return wizard->Form2; }

    // Finds the single row with this caption anywhere in the tree and double-clicks it, as the
    // player opens a folder. The ASSERT ends only this helper, not the calling test.
    void openRow(const QString& caption)
    {
        const QList<QTreeWidgetItem*> rows = chooser().DirectoryListBox1->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(rows.size(), 1) << caption.toStdString();
        emit chooser().DirectoryListBox1->itemDoubleClicked(rows.front(), 0);
    }
};

TEST_F(FolderChooserTest, OkAddsABackslashToAFolderOfADrive)
{
    makeDriveC();
    startShown();
    form().Button2->click();
    form().Button5->click();
    // Button16 opens the chooser.
    form().Button16->click();
    ASSERT_TRUE(chooser().isVisible());
    EXPECT_EQ(chooser().windowTitle(), QStringLiteral("Search Folder"));
    EXPECT_EQ(chooser().Edit1->text(), QStringLiteral("C:\\"));
    EXPECT_FALSE(chooser().Edit1->isEnabled());
    openRow(QStringLiteral("Games"));
    openRow(QStringLiteral("Mafia"));
    EXPECT_EQ(chooser().Edit1->text(), QStringLiteral("C:\\Games\\Mafia"));
    // The wizard stays usable while the chooser is open.
    form().Edit1->setText(QStringLiteral("typed meanwhile"));
    // OK replaces what was typed meanwhile and appends a backslash, so "C:\Games\Mafia" becomes
    // "C:\Games\Mafia\".
    chooser().Button1->click();
    EXPECT_EQ(form().Edit1->text(), QStringLiteral("C:\\Games\\Mafia\\"));
    EXPECT_FALSE(chooser().isVisible());
    EXPECT_EQ(form().gameFolder(), "C:\\Games\\Mafia\\");
}

TEST_F(FolderChooserTest, TheRootOfADriveGetsASecondBackslash)
{
    makeDriveC();
    startShown();
    form().Button16->click();
    // OK on "C:\" appends the backslash without looking at the end of the path, which gives
    // "C:\\".
    chooser().Button1->click();
    EXPECT_EQ(form().Edit1->text(), QStringLiteral("C:\\\\"));
}

TEST_F(FolderChooserTest, ASecondOpeningStartsAtDriveCAgain)
{
    makeDriveC();
    startShown();
    form().Button16->click();
    openRow(QStringLiteral("Games"));
    chooser().close();
    EXPECT_EQ(form().Edit1->text(), QStringLiteral("C:\\Program Files\\Mafia\\"));  // closing changes nothing
    form().Button16->click();
    EXPECT_EQ(chooser().Edit1->text(), QStringLiteral("C:\\"));
    EXPECT_EQ(chooser().DirectoryListBox1->currentItem()->text(0), QStringLiteral("C:\\"));
}

TEST_F(FolderChooserTest, TheDriveListHoldsThePrefixsDrives)
{
    makeDriveC();
    startShown();
    form().Button16->click();
    QComboBox* drives = chooser().DriveComboBox1;
    // The two links c: and z: are the two drives offered.
    ASSERT_EQ(drives->count(), 2);
    EXPECT_EQ(drives->itemText(1), QStringLiteral("Z:\\"));
    drives->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is sent as a player's pick would send
    // it.
    emit drives->activated(1);
    EXPECT_EQ(chooser().Edit1->text(), QStringLiteral("Z:\\"));
}

TEST_F(FolderChooserTest, WithoutAPrefixTheHostRootIsTheOneDriveAndOkAddsASlash)
{
    // Without the prefix folder, the host root "/" is the only drive.
    fs::remove_all(prefix.path());
    startShown();
    form().Button16->click();
    EXPECT_EQ(chooser().DriveComboBox1->count(), 1);
    EXPECT_EQ(chooser().Edit1->text(), QStringLiteral("/"));
    const fs::path temporary = fs::temp_directory_path();
    // Opens each part of the temporary folder's path, from the root down.
    for (const fs::path& part : temporary.relative_path())
        openRow(QString::fromStdString(part.string()));
    EXPECT_EQ(chooser().Edit1->text().toStdString(), temporary.string());
    chooser().Button1->click();
    // A host path gets a forward slash from OK instead of a backslash.
    EXPECT_EQ(form().Edit1->text().toStdString(), temporary.string() + "/");
}

TEST_F(FolderChooserTest, EnterOnOkWritesTheChosenFolder)
{
    makeDriveC();
    startShown();
    // Return on the focused button acts as a click, both to open the chooser and to press OK.
    pressOn(form().Button16, Qt::Key_Return);
    ASSERT_TRUE(chooser().isVisible());
    openRow(QStringLiteral("Games"));
    pressOn(chooser().Button1, Qt::Key_Return);
    EXPECT_FALSE(chooser().isVisible());
    EXPECT_EQ(form().Edit1->text(), QStringLiteral("C:\\Games\\"));
}

// A test name and the chooser widget that holds the focus when Escape is pressed.
struct EscapeCase {
    const char* name;
    QWidget* (*focused)(installer::TForm2& chooser);
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const EscapeCase& escapeCase, std::ostream* out)
{
    *out << escapeCase.name;
}

class ChooserEscapeTest : public FolderChooserTest, public testing::WithParamInterface<EscapeCase> {};

TEST_P(ChooserEscapeTest, ClosesTheChooserAndLeavesTheFolderFieldAsItWas)
{
    makeDriveC();
    startShown();
    form().Edit1->setText(QStringLiteral("D:\\Mafia\\"));
    form().Button16->click();
    openRow(QStringLiteral("Games"));
    // Escape closes the chooser from any of the three widgets. It writes nothing back and does not
    // close the wizard.
    pressOn(GetParam().focused(chooser()), Qt::Key_Escape);
    EXPECT_FALSE(chooser().isVisible());
    EXPECT_EQ(form().Edit1->text(), QStringLiteral("D:\\Mafia\\"));
    EXPECT_TRUE(form().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Focus, ChooserEscapeTest,
    testing::Values(
        EscapeCase{"FolderList", [](installer::TForm2& chooser) -> QWidget* { return chooser.DirectoryListBox1; }},
        EscapeCase{"DriveList", [](installer::TForm2& chooser) -> QWidget* { return chooser.DriveComboBox1; }},
        EscapeCase{"OkButton", [](installer::TForm2& chooser) -> QWidget* { return chooser.Button1; }}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

}  // namespace
