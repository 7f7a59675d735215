// Why a setup package build cannot start, found before anything is staged.
#include "workbench/core/setup_package_refusal.h"

#include "tests/support/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

using testing_support::GameFolder;
using testing_support::TempFolder;
using workbench::PackageField;
using workbench::SetupPackageInputs;
using workbench::SetupPackageRefusal;
using Reason = SetupPackageRefusal::Reason;

// Members are public so that the cases of a table can change them.
class SetupPackageRefusalTest : public testing::Test {
public:
    // Every fixture puts 7zS.sfx into its temporary 7-Zip folder, so the default folder passes the
    // self-extractor check. The WithoutTheModule case removes it again.
    SetupPackageRefusalTest() { sevenZip.writeFile("7zS.sfx", "MZ self-extractor module"); }

    // Reads sevenZipFolder and inputs at call time, so changes a case makes after construction are
    // what get checked.
    std::optional<SetupPackageRefusal> refusal() const
    {
        return workbench::setupPackageRefusal(game.path(), sevenZipFolder, inputs);
    }

    GameFolder game{GameFolder::Layout::WorkbenchPlaced};
    TempFolder sevenZip;
    // A separate string copied from the temporary folder's path. Cases can clear it or append to
    // it without touching the folder on disk; "gone\\" is appended directly, so the path ends with
    // a separator.
    std::string sevenZipFolder = sevenZip.path();
    // Every text here uses only characters Windows-1252 can store: Š, é, ü, €, ö, á and è. The
    // readme's German section ends with an empty line and its English section is empty, yet none
    // of this is refused.
    SetupPackageInputs inputs{
        .model = "/mods/\u0160koda/popular.4ds",  // the folder's name goes nowhere
        .damageModel = "/mods/popular_wreck.4ds",
        .modelVariants = {{"\u0160koda Popular Caf\u00E9", "/mods/cabrio.4ds"}},
        .mapsFiles = {{"popular_paint.bmp", "/mods/popular_paint.bmp"}},
        .colourFiles = {{"gr\u00FCn \u20AC", "/mods/green.bmp"}},
        .readme = {std::vector<std::string>{"Sch\u00F6n", ""}, {}, {"Kr\u00E1sn\u00E9 auto"}, {"Tr\u00E8s belle"}},
        .carName = "\u0160koda Popular",
        .modderName = "Velmo",
        .mailAddress = "velmo@example.org",
    };
};

// The baseline that every table below changes one thing in. Without changes the fixture's inputs
// and folders give no refusal.
TEST_F(SetupPackageRefusalTest, NoneForInputsThatWindows1252HoldsAndAFitSevenZipFolder)
{
    EXPECT_EQ(refusal(), std::nullopt);
}

// One way to spoil the 7-Zip folder: prepare changes the fixture before refusal() runs. reason is
// the single reason expected.
struct SevenZipFolderCase {
    const char* name;
    std::function<void(SetupPackageRefusalTest&)> prepare;
    Reason reason;
};

void PrintTo(const SevenZipFolderCase& c, std::ostream* out)
{
    *out << c.name;
}

// Derives from the fixture as well as the parameter interface, so prepare gets the fixture's
// members and the same default inputs.
class SevenZipFolderTest : public SetupPackageRefusalTest, public testing::WithParamInterface<SevenZipFolderCase> {};

TEST_P(SevenZipFolderTest, ThatCannotMakeThePackageRefusesTheBuild)
{
    GetParam().prepare(*this);
    // The expected refusal is built from the reason alone, so for these cases no field, text or
    // character may be set.
    EXPECT_EQ(refusal(), SetupPackageRefusal{GetParam().reason});
}

using Test = SetupPackageRefusalTest;
// An empty folder string gives NoSevenZipFolder. A path to nothing, or to the file 7zS.sfx, gives
// SevenZipFolderMissing. A folder without 7zS.sfx gives NoSelfExtractor. A file or folder named
// "<car name>.exe" in any letter case gives PackageNameTaken. The batch renames setup.exe to that
// name inside this folder.
INSTANTIATE_TEST_SUITE_P(
    Folders, SevenZipFolderTest,
    testing::Values(
        SevenZipFolderCase{"None", [](Test& t) { t.sevenZipFolder.clear(); }, Reason::NoSevenZipFolder},
        SevenZipFolderCase{"Missing", [](Test& t) { t.sevenZipFolder += "gone\\"; }, Reason::SevenZipFolderMissing},
        SevenZipFolderCase{"AFile", [](Test& t) { t.sevenZipFolder += "7zS.sfx\\"; }, Reason::SevenZipFolderMissing},
        SevenZipFolderCase{"WithoutTheModule",
                           [](Test& t) {
                               // Another file stays in the folder, so the check needs 7zS.sfx
                               // itself and not just a folder that holds something.
                               std::filesystem::remove(t.sevenZip.path() + "7zS.sfx");
                               t.sevenZip.writeFile("7z.exe", "archiver");
                           },
                           Reason::NoSelfExtractor},
        SevenZipFolderCase{"HoldingThePackagesNameInAnotherCase",
                           [](Test& t) {
                               // "UNINSTALL.EXE" against the car name "Uninstall": the taken-name
                               // check ignores letter case.
                               t.sevenZip.writeFile("UNINSTALL.EXE", "7-Zip's uninstaller");
                               t.inputs.carName = "Uninstall";
                           },
                           Reason::PackageNameTaken},
        SevenZipFolderCase{"HoldingAFolderOfThePackagesName",
                           [](Test& t) {
                               // Writing a file under "Lang.exe/" makes a folder of that name. A
                               // folder blocks the package's name just as a file does.
                               t.sevenZip.writeFile("Lang.exe/en.txt", "");
                               t.inputs.carName = "Lang";
                           },
                           Reason::PackageNameTaken}),
    [](const testing::TestParamInfo<SevenZipFolderCase>& info) { return std::string(info.param.name); });

// With the folder cleared, NoSevenZipFolder alone would be expected. The "/" in the car name is
// reported instead, so the car name is checked before the 7-Zip folder.
TEST_F(SetupPackageRefusalTest, ACarNameThatNamesNoFileComesFirst)
{
    sevenZipFolder.clear();
    inputs.carName = "Tatra/\u010Dern\u00E1";
    EXPECT_EQ(refusal(), SetupPackageRefusal{Reason::InvalidCarName});
}

// A row of the character table. field and character are what the refusal must name, and character
// is the offending character as UTF-8 text.
struct CharacterCase {
    const char* name;
    // Enters a text into a field (or a folder); returns the text that holds the character.
    std::function<std::string(SetupPackageInputs&, std::string& gameFolder, std::string& sevenZipFolder)> enter;
    Reason reason;
    PackageField field;
    const char* character;
};

void PrintTo(const CharacterCase& c, std::ostream* out)
{
    *out << c.name;
}

class CharacterTest : public SetupPackageRefusalTest, public testing::WithParamInterface<CharacterCase> {};

TEST_P(CharacterTest, NamesTheFieldItsTextAndItsFirstCharacterThatTheFieldCannotCarry)
{
    // A local copy of the game folder path, so enter can append to it, unlike refusal(), which
    // always passes game.path().
    std::string gameFolder = game.path();
    // The expected text comes from enter. For folders it is the whole changed path; for models and
    // file entries it is only the name that reaches the package. For example, "/mods/vůz.4ds" is
    // reported as "vůz.4ds".
    const std::string text = GetParam().enter(inputs, gameFolder, sevenZipFolder);
    EXPECT_EQ(workbench::setupPackageRefusal(gameFolder, sevenZipFolder, inputs),
              (SetupPackageRefusal{GetParam().reason, GetParam().field, text, GetParam().character}));
}

using Entered = SetupPackageInputs;
// kUnstorable is for a character Windows-1252 lacks. kBreaking is for one that splits a line or a
// quoted word of the generated files.
constexpr Reason kUnstorable = Reason::UnstorableCharacter;
constexpr Reason kBreaking = Reason::BreakingCharacter;
INSTANTIATE_TEST_SUITE_P(Fields, CharacterTest,
                         testing::Values(CharacterCase{"GameFolder",
                                                       [](Entered&, std::string& g, std::string&) {
                                                           // Appends a folder level holding ř. The reported
                                                           // text is the whole game folder path with that
                                                           // level.
                                                           return g += "hra-\u0159\\";
                                                       },
                                                       kUnstorable, PackageField::GameFolder, "\u0159"},
                                         CharacterCase{"SevenZipFolder",
                                                       [](Entered&, std::string&, std::string& z) {
                                                           return z += "7-Zip \u011B\\";
                                                       },
                                                       kUnstorable, PackageField::SevenZipFolder, "\u011B"},
                                         CharacterCase{"Model",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // Only the file name is reported, so the folder part
                                                           // "/mods/" is not in the expected text.
                                                           e.model = "/mods/v\u016Fz.4ds";
                                                           return "v\u016Fz.4ds";
                                                       },
                                                       kUnstorable, PackageField::Model, "\u016F"},
                                         CharacterCase{"DamageModel",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           e.damageModel = "/mods/vrak \u0159.4ds";
                                                           return "vrak \u0159.4ds";
                                                       },
                                                       kUnstorable, PackageField::DamageModel, "\u0159"},
                                         CharacterCase{"ModelVariant",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // Appended after the default variant, whose "Café"
                                                           // Windows-1252 holds, so the second entry is the one
                                                           // named. č comes before á, and á is storable anyway.
                                                           e.modelVariants.push_back(
                                                               {"Tatra \u010Dern\u00E1", "/mods/tatra.4ds"});
                                                           return "Tatra \u010Dern\u00E1";
                                                       },
                                                       kUnstorable, PackageField::ModelVariants, "\u010D"},
                                         CharacterCase{"MapsFile",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // Name and path both hold ţ; the reported text is
                                                           // the name, which is what setup.ini lists.
                                                           e.mapsFiles.push_back({"\u0163.tga", "/mods/\u0163.tga"});
                                                           return "\u0163.tga";
                                                       },
                                                       kUnstorable, PackageField::MapsFiles, "\u0163"},
                                         CharacterCase{"ColourFile",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // ý is storable, so the first character the field
                                                           // cannot carry is the ř after it.
                                                           return e.colourFiles[0].name = "modr\u00FD \u0159";
                                                       },
                                                       kUnstorable, PackageField::ColourFiles, "\u0159"},
                                         CharacterCase{"FrenchReadmeSecondLine",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // œ is in Windows-1252, so the reported character is
                                                           // ā. The whole second line of the French section is
                                                           // the reported text, not the section.
                                                           return e.readme[3].emplace_back("\u0153uvre \u0101");
                                                       },
                                                       kUnstorable, PackageField::FrenchReadme, "\u0101"},
                                         CharacterCase{"CarName",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           return e.carName = "Tatra \u010Dern\u00E1";
                                                       },
                                                       kUnstorable, PackageField::CarName, "\u010D"},
                                         CharacterCase{"ModderName",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // In "Jiří" the ř comes before the storable í.
                                                           return e.modderName = "Ji\u0159\u00ED";
                                                       },
                                                       kUnstorable, PackageField::ModderName, "\u0159"},
                                         CharacterCase{"MailAddress",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           return e.mailAddress = "\u011B@example.org";
                                                       },
                                                       kUnstorable, PackageField::MailAddress, "\u011B"},
                                         CharacterCase{"TheFirstFieldOfSeveral",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // Two fields fail at once, and the refusal names the
                                                           // model. The model is checked before the mail
                                                           // address.
                                                           e.mailAddress = "\u011B@example.org";
                                                           e.model = "/mods/v\u016Fz.4ds";
                                                           return "v\u016Fz.4ds";
                                                       },
                                                       kUnstorable, PackageField::Model, "\u016F"},
                                         // A double quote ends a quoted word of the batch: "rmdir "<G>tmpcreate" /q /s"
                                         // would remove the game folder's parent.
                                         CharacterCase{
                                             "GameFolderOfQuoteBlankQuote",
                                             [](Entered&, std::string& g, std::string&) { return g += "\" \"/"; },
                                             kBreaking, PackageField::GameFolder, "\""},
                                         CharacterCase{
                                             "GameFolderWithALineBreak",
                                             [](Entered&, std::string& g, std::string&) { return g += "Mafia\n1.2/"; },
                                             kBreaking, PackageField::GameFolder, "\n"},
                                         CharacterCase{
                                             "SevenZipFolderWithAQuote",
                                             [](Entered&, std::string&, std::string& z) { return z += "zq\"x/"; },
                                             kBreaking, PackageField::SevenZipFolder, "\""},
                                         CharacterCase{
                                             "SevenZipFolderWithATab",
                                             [](Entered&, std::string&, std::string& z) { return z += "7\tZip/"; },
                                             kBreaking, PackageField::SevenZipFolder, "\t"},
                                         CharacterCase{"ModelWithAQuote",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // A quote in a model's file name is breaking, and
                                                           // only the file name is reported.
                                                           e.model = "/mods/\"popular\".4ds";
                                                           return "\"popular\".4ds";
                                                       },
                                                       kBreaking, PackageField::Model, "\""},
                                         // A line break in a name that setup.ini lists splits its line in two.
                                         CharacterCase{"DamageModelWithACarriageReturn",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // A carriage return on its own is refused, not only
                                                           // a line feed.
                                                           e.damageModel = "/mods/wreck\r.4ds";
                                                           return "wreck\r.4ds";
                                                       },
                                                       kBreaking, PackageField::DamageModel, "\r"},
                                         CharacterCase{"ModelVariantWithALineFeed",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // Changes the default variant in place. The name is
                                                           // reported, not the variant's path.
                                                           return e.modelVariants[0].name = "Cabrio\nplain.4ds";
                                                       },
                                                       kBreaking, PackageField::ModelVariants, "\n"},
                                         CharacterCase{"MapsFileWithALineFeed",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // The line feed is in both name and path; the
                                                           // reported text is the name, matching the other file
                                                           // list cases.
                                                           e.mapsFiles.push_back(
                                                               {"a.bmp\nb.bmp", "/mods/a.bmp\nb.bmp"});
                                                           return "a.bmp\nb.bmp";
                                                       },
                                                       kBreaking, PackageField::MapsFiles, "\n"},
                                         CharacterCase{"ColourFileWithAQuote",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           return e.colourFiles[0].name = "\"green\"";
                                                       },
                                                       kBreaking, PackageField::ColourFiles, "\""},
                                         CharacterCase{"ModderNameWithCrLf",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // In "\r\n" the carriage return comes first, so it
                                                           // is the character reported.
                                                           return e.modderName = "Hans\r\nplain.4ds";
                                                       },
                                                       kBreaking, PackageField::ModderName, "\r"},
                                         CharacterCase{"MailAddressWithADelete",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // DEL (0x7F) is breaking here, like the tab, CR and
                                                           // LF cases above.
                                                           return e.mailAddress = "h@example.org\x7F";
                                                       },
                                                       kBreaking, PackageField::MailAddress, "\x7F"},
                                         CharacterCase{"AnUnstorableCharacterBeforeABreakingOne",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // ř comes before \r, so the reason is Unstorable.
                                                           // The earliest offending character in a text
                                                           // decides, whichever kind it is.
                                                           return e.modderName = "Ji\u0159\u00ED\r\n";
                                                       },
                                                       kUnstorable, PackageField::ModderName, "\u0159"},
                                         CharacterCase{"ABreakingCharacterBeforeAnUnstorableOne",
                                                       [](Entered& e, std::string&, std::string&) {
                                                           // The mirror of the previous case: \n before ř gives
                                                           // Breaking.
                                                           return e.modderName = "Hans\n\u0159";
                                                       },
                                                       kBreaking, PackageField::ModderName, "\n"}),
                         [](const testing::TestParamInfo<CharacterCase>& info) {
                             return std::string(info.param.name);
                         });

// Texts that go where they can go as they are.
struct CarriedCase {
    const char* name;
    // Unlike CharacterCase::enter, returns nothing, since no refusal is expected to name a text.
    std::function<void(SetupPackageInputs&, std::string& gameFolder, std::string& sevenZipFolder)> enter;
};

void PrintTo(const CarriedCase& c, std::ostream* out)
{
    *out << c.name;
}

class CarriedTest : public SetupPackageRefusalTest, public testing::WithParamInterface<CarriedCase> {};

// Every change in this table must still leave setupPackageRefusal with no refusal.
TEST_P(CarriedTest, RefuseNoBuild)
{
    std::string gameFolder = game.path();
    GetParam().enter(inputs, gameFolder, sevenZipFolder);
    EXPECT_EQ(workbench::setupPackageRefusal(gameFolder, sevenZipFolder, inputs), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Texts, CarriedTest,
                         testing::Values(CarriedCase{"NamesWithTheBatchsSpecialCharactersATrailingBlankAnd255Bytes",
                                                     [](Entered& e, std::string& g, std::string&) {
                                                         // The batch's special characters & % ^ ! ( ) ' ; =
                                                         // in the game folder are not refused.
                                                         g += "& % ^ ! ( ) ' ; = Mafia /";
                                                         // The same special characters in the car name are
                                                         // not refused, and neither is a trailing blank.
                                                         e.carName = "Lancia & % ^ ! ( ) ' ; = ";
                                                         // 251 'm's plus ".bmp" give a maps file name of 255
                                                         // bytes, which is still accepted.
                                                         const std::string longest = std::string(251, 'm') + ".bmp";
                                                         e.mapsFiles.push_back({longest, "/mods/" + longest});
                                                     }},
                                         CarriedCase{"QuotesInTheModdersNameAndMail",
                                                     [](Entered& e, std::string&, std::string&) {
                                                         // Double quotes in the modder's name and mail
                                                         // address are accepted. The same character in a
                                                         // folder, model or colour file name is refused as
                                                         // breaking.
                                                         e.modderName = "Hans \"the modder\"";
                                                         e.mailAddress = "\"Hans\" <h@example.org>";
                                                     }},
                                         CarriedCase{"TabsAndQuotesInTheReadme",
                                                     [](Entered& e, std::string&, std::string&) {
                                                         // A tab and quotes in a readme line are accepted,
                                                         // although a tab in the 7-Zip folder is refused.
                                                         e.readme[1] = {"Speed:\t120 km/h", "the \"Popular\""};
                                                     }}),
                         [](const testing::TestParamInfo<CarriedCase>& info) { return std::string(info.param.name); });

}  // namespace
