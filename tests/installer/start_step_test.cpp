// The start step and the window-shown step: what the wizard reads from its package folder and
// proposes as the game folder.
#include "tests/support/table_cells.h"
#include "tests/installer/wizard_fixture.h"
#include "cardata/car_list_file.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing_support::cellText;
using testing_support::WizardTest;

// These tests call start() themselves after laying out the package folder, because start() reads
// that folder when it builds the windows.
class StartStepTest : public WizardTest {};

TEST_F(StartStepTest, ReadsTheBuildersSetupIniIntoThePackageState)
{
    package.writeStandardSetupIni();
    // start() alone, without show(), already reads setup.ini, fills the captions and shows page
    // "Sprache".
    start();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Sprache"));
    // The three comma-separated parts of the first line, the car, the modder and the mail, land in
    // Label6, Label19 and Label21.
    EXPECT_EQ(form().Label6->text(), QStringLiteral("Coupe"));
    EXPECT_EQ(form().Label19->text(), QStringLiteral("Hans"));
    EXPECT_EQ(form().Label21->text(), QStringLiteral("hans@example.org"));
    const installer::PackageState& state = form().package_;
    EXPECT_EQ(state.packageFolder, package.path());
    // All five lines are kept. The names on lines two and three are joined to the package folder
    // plus "models\", and the package path already ends with a separator.
    EXPECT_EQ(state.setupIniLines.size(), 5u);
    EXPECT_EQ(state.sourceModel, package.path() + "models\\coupe00.4ds");
    EXPECT_EQ(state.damageModelSource, package.path() + "models\\coupe_damage.4ds");
    // Lines from the fourth on name the maps files, so slot 2 stays empty when the standard file
    // names only two.
    EXPECT_EQ(state.mapsFileNames[0], "coupe_paint.bmp");
    EXPECT_EQ(state.mapsFileNames[1], "coupe.tga");
    EXPECT_EQ(state.mapsFileNames[2], "");
}

TEST_F(StartStepTest, AnEmptyFirstLineShowsDashesAndKeepsTheDesignCaptions)
{
    package.writeSetupIni({"", "coupe00.4ds", ""});
    start();
    // With an empty first line the car caption shows "---", while the name and mail labels keep
    // their design captions because nothing was read for them.
    EXPECT_EQ(form().Label6->text(), QStringLiteral("---"));
    EXPECT_EQ(form().Label19->text(), QStringLiteral("[Name]"));
    EXPECT_EQ(form().Label21->text(), QStringLiteral("[E-Mail]"));
    EXPECT_EQ(form().package_.mailAddress, "");
    EXPECT_EQ(form().package_.damageModelSource, "");
}

TEST_F(StartStepTest, ThreeLinesNameNoMapsFileAndOneHundredAndThreeLinesNameOneHundred)
{
    // With exactly three lines there is no maps line, so every slot of mapsFileNames stays empty.
    std::vector<std::string> lines = {"Coupe, Hans, mail", "coupe00.4ds", ""};
    package.writeSetupIni(lines);
    start();
    for (const std::string& name : form().package_.mapsFileNames)
        EXPECT_EQ(name, "");

    for (int i = 1; i <= 101; ++i)
        lines.push_back("map" + std::to_string(i) + ".bmp");
    package.writeSetupIni(lines);
    // setup.ini is read only when the wizard is built, so the old wizard is destroyed and a new
    // one is started on the rewritten file.
    wizard.reset();
    start();
    EXPECT_EQ(form().package_.setupIniLines.size(), 103u);
    EXPECT_EQ(form().package_.mapsFileNames.back(), "map100.bmp");
}

struct UnusableCase {
    const char* name;
    std::vector<std::string> lines;  // empty: no setup.ini at all
};

class UnusablePackageTest : public WizardTest, public testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusablePackageTest, ShowsPageFehlerInGermanAndStillListsTheColours)
{
    // color/Red is written in every case to show that the colour list is still filled when
    // setup.ini fails: "Standard" plus Red makes 2 rows.
    if (!GetParam().lines.empty())
        package.writeSetupIni(GetParam().lines);
    package.writeFile("color/Red", "paint");
    start();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Fehler"));
    EXPECT_EQ(form().Label16->text(), QStringLiteral("Die Datei setup.ini konnte nicht initialisiert werden!"));
    EXPECT_EQ(form().package_.sourceModel, "");
    EXPECT_EQ(form().ComboBox2->count(), 2);
}

// Four failures are covered: no file at all, fewer than three lines, an empty model line, and a
// model name that climbs out of "models" with "..".
INSTANTIATE_TEST_SUITE_P(
    Packages, UnusablePackageTest,
    testing::Values(UnusableCase{"NoSetupIni", {}}, UnusableCase{"TwoLines", {"Coupe, Hans, mail", "coupe00.4ds"}},
                    UnusableCase{"EmptyModelLine", {"Coupe, Hans, mail", "", "coupe_damage.4ds"}},
                    UnusableCase{"ModelOutsideModels", {"Coupe, Hans, mail", "..\\..\\game.exe", ""}}),
    [](const testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.name); });

TEST_F(StartStepTest, ADamageModelOutsideModelsIsNoDamageModel)
{
    package.writeSetupIni({"Coupe, Hans, mail", "coupe00.4ds", "../../tables/vehicles.bin"});
    start();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Sprache"));
    EXPECT_EQ(form().package_.damageModelSource, "");
}

TEST_F(StartStepTest, ColourFilesFollowStandardWithTheFirstChosen)
{
    package.writeStandardSetupIni();
    // The expected rows show that the name holding backslashes and ".." is not listed, while a
    // name starting with a dot is. The rest follow "Standard" in the order ".green", "Blue",
    // "red".
    for (const char* name : {"red", "Blue", ".green", "bad\\..\\name"})
        package.writeFile(std::string("color/") + name, "paint");
    start();
    form().show();
    EXPECT_TRUE(form().Label24->isVisibleTo(form().ComboBox2->parentWidget()));
    EXPECT_TRUE(form().ComboBox2->isVisibleTo(form().ComboBox2->parentWidget()));
    EXPECT_EQ(rowsOf(form().ComboBox2),
              (QStringList{QStringLiteral("Standard"), QStringLiteral(".green"), QStringLiteral("Blue"),
                           QStringLiteral("red")}));
    // "Standard" is the entry chosen after start.
    EXPECT_EQ(form().ComboBox2->currentIndex(), 0);
}

TEST_F(StartStepTest, WithoutColourFilesTheColourChoiceStaysHidden)
{
    package.writeStandardSetupIni();
    // The color folder then holds only a subfolder and no file, which counts as no colour at all.
    std::filesystem::create_directories(package.path() + "color/empty");
    start();
    EXPECT_FALSE(form().ComboBox2->isVisibleTo(form().ComboBox2->parentWidget()));
    EXPECT_FALSE(form().Label24->isVisibleTo(form().Label24->parentWidget()));
}

TEST_F(StartStepTest, ModelVariantsAreListedWhenTheWindowIsShown)
{
    package.writeStandardSetupIni();
    package.writeFile("cars/Hardtop", "variant");
    package.writeFile("cars/cabrio", "variant");
    start();
    // Variants are listed only by the window-shown step: after start() the list is empty. After
    // show() it holds the car name from setup.ini marked as standard, then the variant files with
    // case ignored, so "cabrio" comes before "Hardtop".
    EXPECT_EQ(form().ComboBox7->count(), 0);
    form().show();
    EXPECT_EQ(rowsOf(form().ComboBox7),
              (QStringList{QStringLiteral("Coupe (Standard)"), QStringLiteral("cabrio"), QStringLiteral("Hardtop")}));
    EXPECT_EQ(form().ComboBox7->currentIndex(), 0);
    EXPECT_TRUE(form().ComboBox7->isVisibleTo(form().ComboBox7->parentWidget()));
}

TEST_F(StartStepTest, AnUnreadablePictureLeavesTheStripAndTheVariantsAreStillListed)
{
    package.writeStandardSetupIni();
    package.writeFile("setup.bmp", "no picture");
    package.writeFile("cars/Hardtop", "variant");
    startShown();
    // A setup.bmp that is no image leaves Image2 without a pixmap and shows no box. The variant
    // step still runs: standard plus Hardtop gives 2 rows.
    EXPECT_TRUE(form().Image2->pixmap().isNull());
    EXPECT_EQ(form().ComboBox7->count(), 2);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(StartStepTest, APictureIsShownAtItsOwnSize)
{
    package.writeStandardSetupIni();
    QImage picture(100, 400, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(package.path() + "setup.bmp"), "BMP"));
    startShown();
    // The pixmap keeps the picture's 100 x 400 pixels while the Image2 label keeps its own 164 x
    // 314 size, so the picture is not scaled.
    EXPECT_EQ(form().Image2->pixmap().size(), QSize(100, 400));
    EXPECT_EQ(form().Image2->size(), QSize(164, 314));
}

// key is the registry key written, values holds the value lines under it, and field is the text
// Edit1 must show afterwards.
struct RegistryCase {
    const char* name;
    const char* key;
    const char* values;
    const char* field;
};

class ReadGameFolderTest : public WizardTest, public testing::WithParamInterface<RegistryCase> {};

TEST_P(ReadGameFolderTest, ProposesTheFolderOfTheGamesRegistryValue)
{
    package.writeStandardSetupIni();
    // The key goes into system.reg of the test's own WINEPREFIX, which the fixture points the
    // program at.
    writeGameRegistryKey(GetParam().key, GetParam().values);
    start();
    EXPECT_EQ(form().Edit1->text(), QString::fromUtf8(GetParam().field));
}

// kDesignText is the design text of Edit1, expected whenever no folder is read from the registry.
constexpr const char* kGameKey = "Software\\\\Illusion Softworks\\\\Mafia";
constexpr const char* kDesignText = "C:\\Program Files\\Mafia\\";

// Only a binary value named idir is read, under the game key or its Wow6432Node form. A missing
// key, another value name, a zero-size value or a string value all keep the design text. The text
// ends at the first NUL, and a value without any NUL is taken whole.
INSTANTIATE_TEST_SUITE_P(
    Registries, ReadGameFolderTest,
    testing::Values(RegistryCase{"NoKey", "Software\\\\Illusion Softworks\\\\Hidden and Dangerous",
                                 "\"idir\"=hex:44,3a,5c", kDesignText},
                    RegistryCase{"NoValue", kGameKey, "\"path\"=hex:44,3a,5c", kDesignText},
                    RegistryCase{"SizeZero", kGameKey, "\"idir\"=hex:", kDesignText},
                    RegistryCase{"WithoutNul", kGameKey, "\"idir\"=hex:43,3a,5c,47,61,6d,65,73,5c,4d,61,66,69,61,5c",
                                 "C:\\Games\\Mafia\\"},
                    RegistryCase{"ClosingNul", kGameKey,
                                 "\"idir\"=hex:43,3a,5c,47,61,6d,65,73,5c,\\\n  4d,61,66,69,61,5c,00",
                                 "C:\\Games\\Mafia\\"},
                    RegistryCase{"NulInTheMiddle", kGameKey, "\"idir\"=hex:43,3a,5c,00,47,61,6d,65,73,5c", "C:\\"},
                    RegistryCase{"Wow6432NodeKey", "Software\\\\Wow6432Node\\\\Illusion Softworks\\\\Mafia",
                                 "\"idir\"=hex:44,3a,5c,00", "D:\\"},
                    RegistryCase{"AStringValue", kGameKey, "\"idir\"=\"C:\\\\Games\\\\Mafia\\\\\"", kDesignText}),
    [](const testing::TestParamInfo<RegistryCase>& info) { return std::string(info.param.name); });

TEST_F(StartStepTest, LoadsTheCarListOfTheProposedGameFolder)
{
    testing_support::TempFolder game;
    // A car list with one car, placed under the proposed folder, is loaded during start(): it
    // gives one row in ListView1 and one entry in carList_.
    game.writeFile("tolvane/cars/carlist.sav", carlist::serializeCarList({{"Roadster", {"Bolt Ace", "12"}, 0}}));
    // writeRegistryGameFolder writes the folder with a closing NUL, so Edit1 must show the path
    // exactly.
    writeRegistryGameFolder(game.path());
    package.writeStandardSetupIni();
    start();
    EXPECT_EQ(form().Edit1->text().toStdString(), game.path());
    ASSERT_EQ(form().ListView1->rowCount(), 1);
    EXPECT_EQ(cellText(form().ListView1, 0, 0), QStringLiteral("Roadster"));
    EXPECT_EQ(form().carList_.size(), 1u);
}

TEST_F(StartStepTest, AFaultyCarListIsReportedAndTheWizardOpens)
{
    testing_support::TempFolder game;
    game.writeFile("tolvane/cars/carlist.sav", "not a car list");
    writeRegistryGameFolder(game.path());
    package.writeStandardSetupIni();
    // The IoError box is scripted before start() because the car list is read during start. The
    // wizard still opens on "Sprache", with an empty list.
    dialogs->expect(testing_support::BoxKind::IoError);
    start();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Sprache"));
    EXPECT_EQ(form().ListView1->rowCount(), 0);
}

}  // namespace
