// Setup packages made with the real 7z and the built module, run as a player runs them.
#include "sfx/self_extractor.h"
#include "tests/sfx/package_fixture.h"
#include "tests/support/pid_namespaces.h"
#include "tests/support/scoped_environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::CraftedEntry;
using testing_support::PackageFixture;

namespace {

std::string randomBytes(std::size_t size)
{
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// A car's package tree as the build stages it, with the recording installer as setup.exe.
void addCarTree(const PackageFixture& fixture, const std::string& installerEnding = "exit 0")
{
    fixture.addRecordingInstaller(installerEnding);
    fixture.addFile("newcar/setup.ini", "Blue Car, Velmo, velmo@example.org\r\nblue.4ds\r\n\r\npaint.bmp\r\n");
    fixture.addFile("newcar/models/blue.4ds", randomBytes(300'000));
    fixture.addFile("newcar/maps/paint.bmp", randomBytes(70'000));
    fixture.addFile("newcar/color/Gr\u00FCn metallic", randomBytes(1'000));
    fixture.addFile("newcar/tools/after install", "#!/bin/sh\n", true);
    fs::create_directories(fixture.stage() + "newcar/cars");
}

TEST(GoodPackage, ExtractsTheTreeIntoAPrivateFolderAndRunsTheInstallerThere)
{
    PackageFixture fixture;
    addCarTree(fixture);
    const std::string package = fixture.buildPackage("Blue Car.exe", fixture.packTree());

    const PackageFixture::Outcome outcome = fixture.run(package);

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.standardError, "");
    ASSERT_TRUE(fixture.installerRan());
    const std::string folder = fixture.recordedFolder();
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(fixture.temporaryFolders()).parent_path());
    EXPECT_EQ(fixture.recordedProgram(), folder + "/newcar/setup.exe");
    // One argument, although the folder's path holds a blank.
    EXPECT_EQ(fixture.recordedArguments(), std::vector<std::string>{"/T:" + folder});
    EXPECT_EQ(fixture.recordedTree(), testing_support::listTree(fixture.stage()));
    EXPECT_EQ(fs::status(fixture.record() + "tree").permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(fixture.temporaryFolders()));
}

// The marker strings lie in the module's own code too; a package found by them would start
// reading inside the module.
TEST(GoodPackage, IsFoundBehindTheModuleThatHoldsTheMarkersItself)
{
    const std::string module = testing_support::bytesOf(PackageFixture::modulePath());
    ASSERT_THAT(module, HasSubstr(";!@Install@!UTF-8!"));
    ASSERT_THAT(module, HasSubstr(";!@InstallEnd@!"));

    PackageFixture fixture;
    fixture.addRecordingInstaller();
    const PackageFixture::Outcome outcome = fixture.run(fixture.buildPackage("car.exe", fixture.packTree()));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    EXPECT_TRUE(fixture.installerRan());
}

TEST(GoodPackage, RunsThroughALinkUnderAnyName)
{
    PackageFixture fixture;
    fixture.addRecordingInstaller("exit 4");
    const std::string package = fixture.buildPackage("car.exe", fixture.packTree());
    fs::create_symlink(package, fixture.root() + "Start me");

    EXPECT_EQ(fixture.run(fixture.root() + "Start me").exitCode, 4);
    EXPECT_TRUE(fixture.installerRan());
    EXPECT_TRUE(fs::is_empty(fixture.temporaryFolders()));
}

TEST(GoodPackage, TakesARelativeTemporaryFolderFromWhereItIsStarted)
{
    PackageFixture fixture;
    fixture.addRecordingInstaller();
    const std::string package = fixture.buildPackage("car.exe", fixture.packTree());
    const testing_support::ScopedCurrentFolder inRoot(fixture.root());

    EXPECT_EQ(fixture.run(package, "temp files").exitCode, 0);
    ASSERT_TRUE(fixture.installerRan());
    EXPECT_EQ(fs::path(fixture.recordedFolder()).parent_path(), fs::path(fixture.temporaryFolders()).parent_path());
    EXPECT_EQ(fixture.recordedProgram(), fixture.recordedFolder() + "/newcar/setup.exe");
    EXPECT_TRUE(fs::is_empty(fixture.temporaryFolders()));
}

struct EndingCase {
    const char* name;
    const char* installerEnding;
    int exitCode;
};

void PrintTo(const EndingCase& c, std::ostream* out)
{
    *out << c.name;
}

class InstallerEnding : public testing::TestWithParam<EndingCase> {};

TEST_P(InstallerEnding, GivesThePackageItsExitCodeAndTheFolderIsRemoved)
{
    PackageFixture fixture;
    addCarTree(fixture, GetParam().installerEnding);

    const PackageFixture::Outcome outcome = fixture.run(fixture.buildPackage("car.exe", fixture.packTree()));

    EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
    EXPECT_TRUE(fixture.installerRan());
    EXPECT_TRUE(fs::is_empty(fixture.temporaryFolders()));
}

INSTANTIATE_TEST_SUITE_P(Endings, InstallerEnding,
                         testing::Values(EndingCase{"Success", "exit 0", 0}, EndingCase{"Failure", "exit 3", 3},
                                         EndingCase{"HighestCode", "exit 255", 255},
                                         EndingCase{"Killed", "kill -KILL $$", 128 + 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// A package that must be refused: what it is made of, and the part of the message that tells
// why.
struct RefusedCase {
    const char* name;
    std::function<std::string(const PackageFixture&)> makePackage;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string withConfiguration(const PackageFixture& fixture, const std::string& configuration,
                              const std::string& archive)
{
    return fixture.join("car.exe", {PackageFixture::modulePath(), fixture.writeFile("config.txt", configuration), archive});
}


std::string packageWithEntryOutside(const PackageFixture& fixture, const std::string& outsideFile,
                                    const std::string& entry)
{
    fixture.addRecordingInstaller();
    fs::create_directories(fs::path(outsideFile).parent_path());
    std::ofstream(outsideFile) << "written outside";
    const std::string archive = fixture.pack("setup.7z", {"-spf", "newcar", entry});
    fs::remove(outsideFile);
    return fixture.buildPackage("car.exe", archive);
}

std::string packageWithLink(const PackageFixture& fixture, const std::string& target)
{
    fixture.addRecordingInstaller();
    fs::create_symlink(target, fixture.stage() + "newcar/maps");
    return fixture.buildPackage("car.exe", fixture.pack("setup.7z", {"-snl", "newcar"}));
}

std::string craftedPackage(const PackageFixture& fixture, std::vector<CraftedEntry> entries)
{
    fixture.addRecordingInstaller();
    entries.insert(entries.begin(), {"newcar/setup.exe", CraftedEntry::Kind::File,
                                     testing_support::bytesOf(fixture.stage() + "newcar/setup.exe")});
    return fixture.buildPackage("car.exe", fixture.craft("setup.7z", entries));
}

std::string goodArchive(const PackageFixture& fixture)
{
    addCarTree(fixture);
    return fixture.packTree();
}

// The package of a good archive whose bytes were changed.
std::string withArchiveChanged(const PackageFixture& fixture, const std::function<void(std::string&)>& change)
{
    std::string archive = testing_support::bytesOf(goodArchive(fixture));
    change(archive);
    return fixture.buildPackage("car.exe", fixture.writeFile("changed.7z", archive));
}

const RefusedCase kRefusedCases[] = {
    {"EntryWithDotDot",
     [](const PackageFixture& f) { return packageWithEntryOutside(f, f.root() + "x", "../x"); },
     "the entry \"../x\" leads out of the extraction folder"},
    {"AbsoluteEntry",
     [](const PackageFixture& f) { return packageWithEntryOutside(f, f.outside() + "x", f.outside() + "x"); },
     "is absolute"},
    {"LinkLeadingOutByItsNames", [](const PackageFixture& f) { return packageWithLink(f, "../../outside"); },
     "the link \"newcar/maps\" leads out of the extraction folder"},
    {"LinkToAnAbsolutePath", [](const PackageFixture& f) { return packageWithLink(f, f.outside()); },
     "the link \"newcar/maps\" leads out of the extraction folder"},
    {"FileWrittenThroughALinkLeadingOut",
     [](const PackageFixture& f) {
         return craftedPackage(f, {{"newcar/maps", CraftedEntry::Kind::Link, f.outside()},
                                   {"newcar/maps/paint.bmp", CraftedEntry::Kind::File, "paint"}});
     },
     "the link \"newcar/maps\" leads out of the extraction folder"},
    {"FileWrittenThroughALinkInside",
     [](const PackageFixture& f) {
         return craftedPackage(f, {{"newcar/models", CraftedEntry::Kind::Folder, ""},
                                   {"newcar/maps", CraftedEntry::Kind::Link, "models"},
                                   {"newcar/maps/paint.bmp", CraftedEntry::Kind::File, "paint"}});
     },
     "the entry \"newcar/maps/paint.bmp\" leads through the link \"newcar/maps\""},
    {"FileWrittenOverALink",
     [](const PackageFixture& f) {
         return craftedPackage(f, {{"newcar/readme.txt", CraftedEntry::Kind::Link, "setup.exe"},
                                   {"newcar/readme.txt", CraftedEntry::Kind::File, "overwritten"}});
     },
     "the entry \"newcar/readme.txt\" would write over an earlier entry"},
    // Each link stays inside by its names, but "here" is "newcar" itself, so "up" names the
    // extraction folder's parent.
    {"LinkLeadingOutThroughAnotherLink",
     [](const PackageFixture& f) {
         return craftedPackage(f, {{"newcar/here", CraftedEntry::Kind::Link, "."},
                                   {"newcar/up", CraftedEntry::Kind::Link, "here/../.."},
                                   {"newcar/up/x", CraftedEntry::Kind::File, "written outside"}});
     },
     "the entry \"newcar/up\" leads through the link \"newcar/here\""},
    {"TruncatedArchive",
     [](const PackageFixture& f) { return withArchiveChanged(f, [](std::string& a) { a.resize(a.size() / 2); }); },
     "its archive is damaged or truncated"},
    {"ArchiveWithoutItsLastByte",
     [](const PackageFixture& f) { return withArchiveChanged(f, [](std::string& a) { a.pop_back(); }); },
     "its archive is damaged or truncated"},
    {"DamagedArchive",
     [](const PackageFixture& f) { return withArchiveChanged(f, [](std::string& a) { a[a.size() / 2] ^= 0x55; }); },
     "its archive is damaged or truncated (7-Zip bad CRC"},
    {"MissingConfiguration",
     [](const PackageFixture& f) { return f.join("car.exe", {PackageFixture::modulePath(), goodArchive(f)}); },
     "no configuration follows the program"},
    {"MissingArchive",
     [](const PackageFixture& f) {
         return f.join("car.exe", {PackageFixture::modulePath(), f.writeFile("config.txt", PackageFixture::kBuildConfiguration)});
     },
     "no 7z archive follows its configuration"},
    {"ConfigurationWithoutItsEnd",
     [](const PackageFixture& f) {
         return withConfiguration(f, ";!@Install@!UTF-8!\r\nRunProgram=\"newcar/setup.exe /T:%%T\"\r\n", goodArchive(f));
     },
     "its configuration does not end"},
    {"ConfigurationWithoutAProgram",
     [](const PackageFixture& f) {
         return withConfiguration(f, ";!@Install@!UTF-8!\r\nTitle=\"Blue Car\"\r\n;!@InstallEnd@!\r\n", goodArchive(f));
     },
     "its configuration names no program to run"},
    {"ProgramOutsideThePackage",
     [](const PackageFixture& f) {
         return withConfiguration(f, ";!@Install@!UTF-8!\r\nRunProgram=\"/usr/bin/touch " + f.outside() +
                                         "ran\"\r\n;!@InstallEnd@!\r\n",
                                  goodArchive(f));
     },
     "the program to run \"/usr/bin/touch\" is absolute"},
    {"InstallerMissing",
     [](const PackageFixture& f) {
         f.addFile("newcar/setup.ini", "Blue Car, Velmo, velmo@example.org\r\n");
         return f.buildPackage("car.exe", f.packTree());
     },
     "newcar/setup.exe cannot be started"},
};

class RefusedPackage : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPackage, SaysWhyRunsNothingAndLeavesNothingBehind)
{
    PackageFixture fixture;
    const std::string package = GetParam().makePackage(fixture);

    const PackageFixture::Outcome outcome = fixture.run(package);

    EXPECT_EQ(outcome.exitCode, sfx::kRefusedExitCode);
    EXPECT_THAT(outcome.standardError, HasSubstr(GetParam().message));
    EXPECT_THAT(outcome.standardError, testing::StartsWith("car.exe: "));
    EXPECT_FALSE(fixture.installerRan());
    EXPECT_TRUE(fs::is_empty(fixture.temporaryFolders()));
    EXPECT_TRUE(fs::is_empty(fixture.outside()));
    EXPECT_FALSE(fs::exists(fixture.root() + "x"));
}

INSTANTIATE_TEST_SUITE_P(Packages, RefusedPackage, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each run first removes the folders that killed runs left in the shared temporary folder, while
// the other namespace's runs make theirs.
TEST(GoodPackage, RunsFromTwoPidNamespacesAtOnceWithOneTemporaryFolderWithoutARefusal)
{
    if (!testing_support::pidNamespacesAllowed())
        GTEST_SKIP() << "this process may not make pid namespaces (not root)";
    PackageFixture fixture;
    fixture.addFile("newcar/setup.exe", "#!/bin/sh\n", true);
    const std::string package = fixture.buildPackage("car.exe", fixture.packTree());
    const testing_support::ScopedVariable temporary("TMPDIR", fixture.temporaryFolders());
    const int failures =
        testing_support::failuresInPidNamespaces(2, 300, [&] { return testing_support::execWithoutOutput({package}); });
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(fs::is_empty(fixture.temporaryFolders()));
}

}  // namespace
