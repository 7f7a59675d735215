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
    SetupPackageRefusalTest() { sevenZip.writeFile("7zS.sfx", "MZ self-extractor module"); }

    std::optional<SetupPackageRefusal> refusal() const
    {
        return workbench::setupPackageRefusal(game.path(), sevenZipFolder, inputs);
    }

    GameFolder game{GameFolder::Layout::WorkbenchPlaced};
    TempFolder sevenZip;
    std::string sevenZipFolder = sevenZip.path();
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

TEST_F(SetupPackageRefusalTest, NoneForInputsThatWindows1252HoldsAndAFitSevenZipFolder)
{
    EXPECT_EQ(refusal(), std::nullopt);
}

struct SevenZipFolderCase {
    const char* name;
    std::function<void(SetupPackageRefusalTest&)> prepare;
    Reason reason;
};

void PrintTo(const SevenZipFolderCase& c, std::ostream* out)
{
    *out << c.name;
}

class SevenZipFolderTest : public SetupPackageRefusalTest, public testing::WithParamInterface<SevenZipFolderCase> {};

TEST_P(SevenZipFolderTest, ThatCannotMakeThePackageRefusesTheBuild)
{
    GetParam().prepare(*this);
    EXPECT_EQ(refusal(), SetupPackageRefusal{GetParam().reason});
}

using Test = SetupPackageRefusalTest;
INSTANTIATE_TEST_SUITE_P(
    Folders, SevenZipFolderTest,
    testing::Values(
        SevenZipFolderCase{"None", [](Test& t) { t.sevenZipFolder.clear(); }, Reason::NoSevenZipFolder},
        SevenZipFolderCase{"Missing", [](Test& t) { t.sevenZipFolder += "gone\\"; }, Reason::SevenZipFolderMissing},
        SevenZipFolderCase{"AFile", [](Test& t) { t.sevenZipFolder += "7zS.sfx\\"; }, Reason::SevenZipFolderMissing},
        SevenZipFolderCase{"WithoutTheModule",
                           [](Test& t) {
                               std::filesystem::remove(t.sevenZip.path() + "7zS.sfx");
                               t.sevenZip.writeFile("7z.exe", "archiver");
                           },
                           Reason::NoSelfExtractor},
        SevenZipFolderCase{"HoldingThePackagesNameInAnotherCase",
                           [](Test& t) {
                               t.sevenZip.writeFile("UNINSTALL.EXE", "7-Zip's uninstaller");
                               t.inputs.carName = "Uninstall";
                           },
                           Reason::PackageNameTaken},
        SevenZipFolderCase{"HoldingAFolderOfThePackagesName",
                           [](Test& t) {
                               t.sevenZip.writeFile("Lang.exe/en.txt", "");
                               t.inputs.carName = "Lang";
                           },
                           Reason::PackageNameTaken}),
    [](const testing::TestParamInfo<SevenZipFolderCase>& info) { return std::string(info.param.name); });

TEST_F(SetupPackageRefusalTest, ACarNameThatNamesNoFileComesFirst)
{
    sevenZipFolder.clear();
    inputs.carName = "Tatra/\u010Dern\u00E1";
    EXPECT_EQ(refusal(), SetupPackageRefusal{Reason::InvalidCarName});
}

struct UnstorableCase {
    const char* name;
    std::function<void(SetupPackageInputs&, std::string& gameFolder, std::string& sevenZipFolder)> enter;
    PackageField field;
    const char* character;
};

void PrintTo(const UnstorableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnstorableCharacterTest : public SetupPackageRefusalTest, public testing::WithParamInterface<UnstorableCase> {};

TEST_P(UnstorableCharacterTest, NamesTheFieldAndItsFirstCharacterOutsideWindows1252)
{
    std::string gameFolder = game.path();
    GetParam().enter(inputs, gameFolder, sevenZipFolder);
    EXPECT_EQ(workbench::setupPackageRefusal(gameFolder, sevenZipFolder, inputs),
              (SetupPackageRefusal{Reason::UnstorableCharacter, GetParam().field, GetParam().character}));
}

using Entered = SetupPackageInputs;
INSTANTIATE_TEST_SUITE_P(
    Fields, UnstorableCharacterTest,
    testing::Values(
        UnstorableCase{"GameFolder", [](Entered&, std::string& g, std::string&) { g += "hra-\u0159\\"; },
                       PackageField::GameFolder, "\u0159"},
        UnstorableCase{"SevenZipFolder", [](Entered&, std::string&, std::string& z) { z += "7-Zip \u011B\\"; },
                       PackageField::SevenZipFolder, "\u011B"},
        UnstorableCase{"Model", [](Entered& e, std::string&, std::string&) { e.model = "/mods/v\u016Fz.4ds"; },
                       PackageField::Model, "\u016F"},
        UnstorableCase{"DamageModel",
                       [](Entered& e, std::string&, std::string&) { e.damageModel = "/mods/vrak \u0159.4ds"; },
                       PackageField::DamageModel, "\u0159"},
        UnstorableCase{"ModelVariant",
                       [](Entered& e, std::string&, std::string&) {
                           e.modelVariants.push_back({"Tatra \u010Dern\u00E1", "/mods/tatra.4ds"});
                       },
                       PackageField::ModelVariants, "\u010D"},
        UnstorableCase{"MapsFile",
                       [](Entered& e, std::string&, std::string&) {
                           e.mapsFiles.push_back({"\u0163.tga", "/mods/\u0163.tga"});
                       },
                       PackageField::MapsFiles, "\u0163"},
        UnstorableCase{"ColourFile",
                       [](Entered& e, std::string&, std::string&) { e.colourFiles[0].name = "modr\u00FD \u0159"; },
                       PackageField::ColourFiles, "\u0159"},
        UnstorableCase{"FrenchReadmeSecondLine",
                       [](Entered& e, std::string&, std::string&) { e.readme[3].push_back("\u0153uvre \u0101"); },
                       PackageField::FrenchReadme, "\u0101"},
        UnstorableCase{"CarName", [](Entered& e, std::string&, std::string&) { e.carName = "Tatra \u010Dern\u00E1"; },
                       PackageField::CarName, "\u010D"},
        UnstorableCase{"ModderName", [](Entered& e, std::string&, std::string&) { e.modderName = "Ji\u0159\u00ED"; },
                       PackageField::ModderName, "\u0159"},
        UnstorableCase{"MailAddress",
                       [](Entered& e, std::string&, std::string&) { e.mailAddress = "\u011B@example.org"; },
                       PackageField::MailAddress, "\u011B"},
        UnstorableCase{"TheFirstFieldOfSeveral",
                       [](Entered& e, std::string&, std::string&) {
                           e.mailAddress = "\u011B@example.org";
                           e.model = "/mods/v\u016Fz.4ds";
                       },
                       PackageField::Model, "\u016F"}),
    [](const testing::TestParamInfo<UnstorableCase>& info) { return std::string(info.param.name); });

}  // namespace
