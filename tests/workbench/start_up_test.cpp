// Start-up, the page bar, the settings file and the close of the workbench window.
#include "platform/ini_file.h"
#include "tests/support/qt_printers.h"
#include "tests/support/small_disk.h"
#include "tests/support/table_cells.h"
#include "tests/workbench/workbench_fixture.h"
#include "cardata/car_list_file.h"
#include "cardata/stock_car_lists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QToolButton>

#include <filesystem>
#include <optional>
#include <ostream>

namespace {

using testing_support::BoxKind;
using testing_support::cellText;
using testing_support::SmallDisk;
using testing_support::WorkbenchTest;
using texts::TextSlot;

const std::string kEmptyCarList("LVF\0\0", 5);

// A car list file with one row whose ID is the given text.
std::string carListWithId(const std::string& name, const std::string& label, const std::string& id)
{
    // Each text gets a two-byte length before it, the size in the first byte and zero in the
    // second, so "88" becomes "\x02\0" "88"; this only comes out right for texts shorter than 256
    // bytes.
    const auto text = [](const std::string& s) { return std::string{char(s.size()), '\0'} + s; };
    return std::string("LVF\1\0\2\0\0\0\0\0", 11) + text(name) + text(label) + text(id);
}

// A plain WorkbenchTest, which the parameterised suites for unwritable files below build on.
class StartUpTest : public WorkbenchTest {};

TEST_F(StartUpTest, FirstStartCreatesModelsAndMapsAndCloseWritesAnEmptyCarList)
{
    game.removeWorkingFolder();
    start();
    EXPECT_TRUE(game.exists("models"));
    EXPECT_TRUE(game.exists("maps"));
    EXPECT_FALSE(game.exists("tolvane"));
    EXPECT_EQ(form->mode_, "setup");
    EXPECT_TRUE(form->Panel1->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Panel8->isVisibleTo(form.get()));

    // close() returns true, so the window accepts closing even though there is no car list to load
    // or keep.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), kEmptyCarList);
}

TEST_F(StartUpTest, SavingOnAFirstStartCreatesTheWorkingFolder)
{
    game.removeWorkingFolder();
    start();
    form->Edit21->setText("/opt/7-Zip");  // saved as typed, without a closing separator
    form->Button69->click();
    // Settings are written with CRLF line ends, the 7zip section before the language one; with no
    // settings file read, the language saved is "en".
    EXPECT_EQ(game.readFile("tolvane/tolvane.ini"), "[7zip]\r\npath=/opt/7-Zip\r\n[language]\r\nlang=en\r\n");
}

// One saved settings file, the chooser index the start gives, the code written back and the
// car-list button's caption that results.
struct SavedLanguageCase {
    const char* name;
    const char* settings;  // content of the settings file; nullptr: no file
    int chooserIndex;      // -1: no language applied
    const char* savedBack;
    const char* carListButton;
};

void PrintTo(const SavedLanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

class SavedLanguageTest : public WorkbenchTest, public testing::WithParamInterface<SavedLanguageCase> {};

TEST_P(SavedLanguageTest, DecidesTheLanguageAndIsWrittenBack)
{
    const SavedLanguageCase& c = GetParam();
    if (c.settings)
        game.writeFile("tolvane/tolvane.ini", c.settings);
    start();
    EXPECT_EQ(form->TntComboBox1->currentIndex(), c.chooserIndex);
    EXPECT_EQ(form->SpeedButton4->text(), QString::fromUtf8(c.carListButton));
    // An index of -1 is how the chooser shows that no language was applied at start.
    if (c.chooserIndex < 0) {
        // No language applied: the design rows stay and the message texts are empty.
        EXPECT_EQ(form->ComboBox1->itemText(1).toStdString(), stockcars::initialWorkbenchRows()[1]);
        EXPECT_TRUE(form->slot(texts::TextSlot::IncompleteMessage).isEmpty());
        EXPECT_EQ(form->ListBox12->count(), 0);
    } else {
        EXPECT_EQ(form->ListBox12->count(), 208);
        EXPECT_FALSE(form->slot(texts::TextSlot::IncompleteMessage).isEmpty());
    }
    // Saving writes back the code that was read, even an unknown or capitalised one, and not what
    // the chooser shows.
    form->Button69->click();
    EXPECT_EQ(platform::readIniString(game.path() + "tolvane/tolvane.ini", "language", "lang"), c.savedBack);
}

// "DE" is not taken as German: the code is matched as written. An empty code, a missing key and a
// missing file all fall back to English at index 1 and are saved as "en". Unknown codes keep the
// German design caption "Autoliste".
INSTANTIATE_TEST_SUITE_P(
    Codes, SavedLanguageTest,
    testing::Values(SavedLanguageCase{"German", "[language]\r\nlang=de\r\n", 0, "de", "Autoliste"},
                    SavedLanguageCase{"French", "[language]\r\nlang=fr\r\n", 3, "fr", "Encyclopédie"},
                    SavedLanguageCase{"CapitalCode", "[language]\r\nlang=DE\r\n", -1, "DE", "Autoliste"},
                    SavedLanguageCase{"UnknownCode", "[language]\r\nlang=xx\r\n", -1, "xx", "Autoliste"},
                    SavedLanguageCase{"EmptyCode", "[language]\r\nlang=\r\n", 1, "en", "Carlist"},
                    SavedLanguageCase{"NoLanguageKey", "[7zip]\r\npath=/opt/7z/\r\n", 1, "en", "Carlist"},
                    SavedLanguageCase{"NoSettingsFile", nullptr, 1, "en", "Carlist"}),
    [](const testing::TestParamInfo<SavedLanguageCase>& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, ReadsTheSevenZipFolderIntoTheSettingsPage)
{
    game.writeFile("tolvane/tolvane.ini", "[7zip]\r\npath=/opt/7z/\r\n");
    start();
    EXPECT_EQ(form->Edit21->text(), "/opt/7z/");
    // The folder is kept as read, closing separator included.
    EXPECT_EQ(form->sevenZipFolder_, "/opt/7z/");
    form->Edit21->setText("/elsewhere/");
    form->Button69->click();
    // The settings file gets the new text, yet the form goes on using the folder it read at start.
    EXPECT_EQ(form->sevenZipFolder_, "/opt/7z/");  // takes effect at the next start only
}

TEST_F(StartUpTest, RelabelsTheCarListInTheSavedLanguageAndWritesItBack)
{
    game.writeFile("tolvane/cars/carlist.sav", carListWithId("Speedster", "old label", "88"));
    // The start relabels the row through its ID from the German stock list and writes the file
    // back at once, before any close.
    startIn("de");
    const std::string label = "Velmo Speedster (silber)";
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), carListWithId("Speedster", label, "88"));
    ASSERT_EQ(form->carList_.size(), 1u);
    EXPECT_EQ(form->carList_[0].subItems[0], label);
}

TEST_F(StartUpTest, AnIdOutsideTheStockCarListGetsAnEmptyLabel)
{
    game.writeFile("tolvane/cars/carlist.sav", carListWithId("Prototype", "old label", "300"));
    start();
    // The unknown ID stays in the file unchanged; only the label is emptied.
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), carListWithId("Prototype", "", "300"));
}

TEST_F(StartUpTest, WithoutALanguageTheRowsTakeTheDesignLabels)
{
    game.writeFile("tolvane/cars/carlist.sav", carListWithId("Speedster", "old label", "1"));
    // "xx" applies no language, so the label comes from the design rows, which name the colour in
    // three languages.
    startIn("xx");
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"),
              carListWithId("Speedster", "Bolt Ace Coupe (blau, blue, modr\xe9)", "1"));
}

TEST_F(StartUpTest, AFileThatIsNoCarListIsReportedAndLeftAlone)
{
    // Once: the start steps do not read again what the language switch has read.
    dialogs->expect(BoxKind::IoError);
    // Only the case of the mark differs from a real car list, yet the reader rejects it.
    const std::string lowerCaseMagic("lvf\0\0", 5);
    game.writeFile("tolvane/cars/carlist.sav", lowerCaseMagic);
    start();
    EXPECT_EQ(dialogs->shown().at(0).text, "\"carlist.sav\" is not a ListView file!");
    EXPECT_TRUE(form->carList_.empty());
    // A file the reader rejected is not rewritten.
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), lowerCaseMagic);
    EXPECT_EQ(form->mode_, "setup");  // the reader's own box ends no start step
}

TEST_F(StartUpTest, ACarListFileThatEndsTooEarlyIsKeptWhenTheCloseWritesOverIt)
{
    // The whole file would be 33 bytes: 11 of header, 11 for "Speedster", 7 for "label" and 4 for
    // "88". Cutting at 30 keeps only the first byte of the ID's length, so the file ends inside
    // the last text.
    const std::string cutShort = carListWithId("Speedster", "label", "88").substr(0, 30);
    game.writeFile("tolvane/cars/carlist.sav", cutShort);
    dialogs->expect(BoxKind::IoError);
    start();
    EXPECT_EQ(dialogs->shown().at(0).text, "\"carlist.sav\" is not a complete ListView file!");
    EXPECT_TRUE(form->close());
    // The close keeps the cut file under a ".damaged" name before writing the empty list in its
    // place.
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav.damaged"), cutShort);
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), kEmptyCarList);
}

TEST_F(StartUpTest, ARowWithoutAnIdRaisesTheListIndexError)
{
    const std::string file = std::string("LVF\1\0\1\0\0\0\0\0\1\0A\0\0", 16);  // one sub-item only
    game.writeFile("tolvane/cars/carlist.sav", file);
    dialogs->expect(BoxKind::Error);
    start();
    EXPECT_EQ(dialogs->shown().at(0).text, "List index out of bounds (1)");
    // The file is left as it was after the error.
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), file);
}

TEST_F(StartUpTest, AnIdThatIsNoNumberShowsTheConversionErrorAndEndsTheStartSteps)
{
    const std::string file = carListWithId("Speedster", "old label", "abc");
    game.writeFile("tolvane/cars/carlist.sav", file);
    // The switch reloads the list once, the start steps a second time.
    dialogs->expect(BoxKind::Error);
    start();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, "'abc' is not a valid integer value");
    EXPECT_EQ(form->mode_, "");
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), file);
}

TEST_F(StartUpTest, DataXtractorMarkerDecidesTheRightColumn)
{
    // An empty rw_data.bak in the game folder is the marker; only its presence matters.
    game.writeFile("rw_data.bak", "");
    start();
    EXPECT_FALSE(form->GroupBox33->isVisibleTo(form.get()));
    // With the marker GroupBox33 is hidden, and GroupBox9 starts 40 pixels higher (88 instead of
    // 128) and is 40 taller (233 instead of 192). Memo1 grows by the same 40, from 161 to 201.
    EXPECT_EQ(form->GroupBox9->geometry(), QRect(384, 88, 233, 233));
    EXPECT_EQ(form->Memo1->height(), 201);

    std::filesystem::remove(game.path() + "rw_data.bak");
    form->SpeedButton3->click();
    EXPECT_FALSE(form->GroupBox33->isVisibleTo(form.get()));  // only the swap page's button looks again
    form->SpeedButton2->click();
    EXPECT_TRUE(form->GroupBox33->isVisibleTo(form.get()));
    EXPECT_EQ(form->GroupBox9->geometry(), QRect(384, 128, 233, 192));
    EXPECT_EQ(form->Memo1->height(), 161);
}

TEST_F(StartUpTest, PageBarShowsOnePageAndTheHelpBoxDoesNotGrow)
{
    start();
    // SpeedButton3 comes twice so that a repeat visit can show the heights are set, not added to.
    for (QToolButton* button : {form->SpeedButton3, form->SpeedButton4, form->SpeedButton5, form->SpeedButton3}) {
        button->click();
        // Off the setup page GroupBox9 and Memo1 each gain 137 pixels: 329 and 298.
        EXPECT_EQ(form->GroupBox9->height(), 192 + 137);
        EXPECT_EQ(form->Memo1->height(), 161 + 137);
        EXPECT_FALSE(form->GroupBox10->isVisibleTo(form.get()));
    }
    EXPECT_EQ(form->mode_, "nonsetup");
    EXPECT_TRUE(form->Panel3->isVisibleTo(form.get()));

    form->SpeedButton6->click();
    EXPECT_TRUE(form->Panel11->isVisibleTo(form.get()));
    EXPECT_EQ(form->Panel11->width(), 540);
    EXPECT_FALSE(form->GroupBox9->isVisibleTo(form.get()));
    // The fixture writes no rw_data.bak, so the box the marker would hide stays shown.
    EXPECT_TRUE(form->GroupBox33->isVisibleTo(form.get()));  // the marker is missing

    form->SpeedButton2->click();
    EXPECT_EQ(form->mode_, "setup");
    EXPECT_TRUE(form->GroupBox9->isVisibleTo(form.get()));
    EXPECT_TRUE(form->GroupBox10->isVisibleTo(form.get()));
    // Going back to the setup page hides all four of the other pages' panels.
    for (QFrame* panel : {form->Panel3, form->Panel8, form->Panel10, form->Panel11})
        EXPECT_FALSE(panel->isVisibleTo(form.get()));
}

// The ways a player's game folder keeps the close from writing the car list.
enum class Unwritable { WorkingFolderIsAFile, WriteProtectedDisk, ReadOnlyCarList, FullDisk };

// One way the car list cannot be written at the close, the file the box must name and the reason
// slot it must quote.
struct UnwritableCloseCase {
    const char* name;
    Unwritable way;
    const char* file;  // below the game folder: the one the box names
    TextSlot reason;   // the words of the cause
};

void PrintTo(const UnwritableCloseCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnwritableCloseTest : public StartUpTest, public testing::WithParamInterface<UnwritableCloseCase> {
protected:
    // Two cars labelled in German, which the English window writes back relabelled.
    void writeTwoGermanCars() const
    {
        const std::vector<std::string>& labels = stockcars::stockCarList(stockcars::Language::German);
        // Both rows carry German labels under stock IDs, so a window in any other language
        // relabels them at start and must write them back.
        game.writeFile("tolvane/cars/carlist.sav", carlist::serializeCarList({{"Roadster", {labels[88], "88"}, 0},
                                                                              {"Coupe", {labels[2], "2"}, 0}}));
    }

    void saveFrench() const { game.writeFile("tolvane/tolvane.ini", "[language]\r\nlang=fr\r\n"); }

    std::optional<SmallDisk> disk;
};

TEST_P(UnwritableCloseTest, TellsWhichFileAndWhyInTheWindowsLanguageAndCloses)
{
    const UnwritableCloseCase& c = GetParam();
    switch (c.way) {
    case Unwritable::WorkingFolderIsAFile:  // so no settings either
        game.removeWorkingFolder();
        game.writeFile("tolvane", "a file where the working folder belongs");
        break;
    case Unwritable::WriteProtectedDisk:
        // The 64 KiB disk is mounted over the working folder; the French settings are written onto
        // it and only then is it made read-only. No car list is written there, so the start has
        // nothing to relabel.
        disk.emplace(game.path() + "tolvane", 64 * 1024);
        if (disk->whyNotMounted().empty()) {
            saveFrench();
            disk->makeReadOnly();
        }
        break;
    case Unwritable::ReadOnlyCarList:
        saveFrench();
        writeTwoGermanCars();
        std::filesystem::permissions(game.path() + "tolvane/cars/carlist.sav", std::filesystem::perms::owner_read);
        break;
    case Unwritable::FullDisk:
        saveFrench();
        // Here the disk covers only tolvane/cars, so the settings written just before stay outside
        // it and can still be read.
        disk.emplace(game.path() + "tolvane/cars", 64 * 1024);
        if (disk->whyNotMounted().empty()) {
            writeTwoGermanCars();
            disk->fill();
        }
        break;
    }
    if (disk && !disk->whyNotMounted().empty())
        GTEST_SKIP() << disk->whyNotMounted();
    // Only these two cases start with a car list whose labels need rewriting, so the start already
    // shows one error box of its own.
    const bool startWritesBack = c.way == Unwritable::ReadOnlyCarList || c.way == Unwritable::FullDisk;
    if (startWritesBack)
        dialogs->expect(BoxKind::Error);  // the relabelled rows cannot be written back at start either
    start();
    const std::string carListBefore =
        game.exists("tolvane/cars/carlist.sav") ? game.readFile("tolvane/cars/carlist.sav") : "";
    form->show();

    dialogs->expect(BoxKind::Error);
    // The close still succeeds after reporting that the car list was not saved.
    EXPECT_TRUE(form->close());

    EXPECT_FALSE(form->isVisible());
    // Without settings the window is English; the others saved French.
    const auto language =
        c.way == Unwritable::WorkingFolderIsAFile ? texts::Language::English : texts::Language::French;
    const auto text = [&](TextSlot slot) { return QString::fromStdString(texts::slotText(language, slot)); };
    const QString reason = text(c.reason);
    EXPECT_EQ(dialogs->shown().back().text, text(TextSlot::CarListNotSavedOnCloseMessage) + "\n" +
                                                QString::fromStdString(game.path() + c.file) + "\n" + reason);
    EXPECT_EQ(dialogs->shown().size(), startWritesBack ? 2u : 1u);
    if (!carListBefore.empty()) {
        EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), carListBefore);
    }
}

// Every way names the same carlist.sav path, even when tolvane is a file and the folder cannot
// exist.
INSTANTIATE_TEST_SUITE_P(
    Ways, UnwritableCloseTest,
    testing::Values(UnwritableCloseCase{"WorkingFolderIsAFile", Unwritable::WorkingFolderIsAFile,
                                        "tolvane/cars/carlist.sav", TextSlot::FileInPlaceOfFolderReason},
                    UnwritableCloseCase{"WriteProtectedDisk", Unwritable::WriteProtectedDisk,
                                        "tolvane/cars/carlist.sav", TextSlot::WriteNotAllowedReason},
                    UnwritableCloseCase{"ReadOnlyCarList", Unwritable::ReadOnlyCarList, "tolvane/cars/carlist.sav",
                                        TextSlot::WriteNotAllowedReason},
                    UnwritableCloseCase{"FullDisk", Unwritable::FullDisk, "tolvane/cars/carlist.sav",
                                        TextSlot::DiskFullReason}),
    [](const testing::TestParamInfo<UnwritableCloseCase>& info) { return std::string(info.param.name); });

// A start whose relabelled car list rows cannot be written back, and a language switch after it.
struct UnwritableStartCase {
    // A start whose relabelled rows cannot be written, and a switch of language afterwards.
    const char* name;
    bool gameFolderWriteProtected;  // else only carlist.sav is read-only
    const char* savedLanguageCode;
    texts::Language language;          // the window's
    stockcars::Language storedLabels;  // the language of the labels in the file: another one
    texts::Language switchedTo;        // chosen on the settings page afterwards
};

void PrintTo(const UnwritableStartCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnwritableStartTest : public StartUpTest, public testing::WithParamInterface<UnwritableStartCase> {
protected:
    // Mounted only when the whole game folder is to be write-protected.
    std::optional<SmallDisk> disk;
};

TEST_P(UnwritableStartTest, TellsWhichFileAndWhyInTheWindowsLanguageAndTheWindowGoesOn)
{
    const UnwritableStartCase& c = GetParam();
    if (c.gameFolderWriteProtected) {
        disk.emplace(game.path(), 256 * 1024);
        if (!disk->whyNotMounted().empty())
            GTEST_SKIP() << disk->whyNotMounted();
        for (const char* folder : {"models", "maps"})
            std::filesystem::create_directory(game.path() + folder);
    }
    game.writeFile("tolvane/tolvane.ini",
                   std::string("[7zip]\r\npath=/opt/7-Zip/\r\n[language]\r\nlang=") + c.savedLanguageCode + "\r\n");
    // Labels in a language other than the window's, so the start relabels the row and must try to
    // write the file back.
    const std::vector<std::string>& labels = stockcars::stockCarList(c.storedLabels);
    const std::string carList = carlist::serializeCarList({{"Roadster", {labels[88], "88"}, 0}});
    game.writeFile("tolvane/cars/carlist.sav", carList);
    // Either the whole disk becomes read-only or only the car list file does; both give the "write
    // not allowed" reason.
    if (c.gameFolderWriteProtected)
        disk->makeReadOnly();
    else
        std::filesystem::permissions(game.path() + "tolvane/cars/carlist.sav", std::filesystem::perms::owner_read);
    // The expected box for a language: the start's not-saved message (a different slot from the
    // close's), the file's full path and the reason, on three lines.
    const auto notSaved = [&](texts::Language language) {
        const auto text = [&](TextSlot slot) { return QString::fromStdString(texts::slotText(language, slot)); };
        return text(TextSlot::CarListNotSavedMessage) + "\n" + QString::fromStdString(game.path()) +
               "tolvane/cars/carlist.sav\n" + text(TextSlot::WriteNotAllowedReason);
    };

    dialogs->expect(BoxKind::Error);
    start();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, notSaved(c.language));
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), carList);
    // The rest of the start has run: the window works with the rows it shows.
    EXPECT_EQ(form->mode_, "setup");
    EXPECT_EQ(form->Edit21->text(), "/opt/7-Zip/");
    ASSERT_EQ(form->ListView1->model()->rowCount(), 1);
    // The window shows the label in its own language even though the file kept the old one.
    EXPECT_EQ(cellText(form->ListView1, 0, 1), QString::fromStdString(stockcars::stockCarList(c.language)[88]));

    dialogs->expect(BoxKind::Error);
    // The chooser index is the texts::Language value. Switching relabels the rows again and fails
    // again, and the box now speaks the chosen language.
    form->TntComboBox1->setCurrentIndex(static_cast<int>(c.switchedTo));
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[1].text, notSaved(c.switchedTo));
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), carList);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnwritableStartTest,
    testing::Values(UnwritableStartCase{"ReadOnlyCarListInAGermanWindow", false, "de", texts::Language::German,
                                        stockcars::Language::English, texts::Language::Czech},
                    UnwritableStartCase{"WriteProtectedGameFolderInAFrenchWindow", true, "fr", texts::Language::French,
                                        stockcars::Language::German, texts::Language::English}),
    [](const testing::TestParamInfo<UnwritableStartCase>& info) { return std::string(info.param.name); });

}  // namespace
