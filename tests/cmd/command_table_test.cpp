// Each command of the build batch with its Windows outcome: the exit code, what the work folder
// holds afterwards, and what went to standard output and standard error.
#include "tests/cmd/cmd_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using cmd_testing::Entries;
using cmd_testing::Outcome;
using cmd_testing::WorkFolder;
using testing_support::ScopedVariable;
using testing_support::TempFolder;

namespace {

// One command table row: the work folder before, the batch lines to run, the exit code and the
// folder afterwards, plus the expected error, output and console input texts.
struct CommandCase {
    std::string name;
    Entries before;
    std::vector<std::string> lines;  // "{work}" stands for the work folder's absolute path
    int exitCode;
    Entries after;
    std::string errors = "";
    std::string output = "";
    std::string input = "";  // what answers a question
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

class Command : public testing::TestWithParam<CommandCase> {};

// Each case starts from a fresh work folder, places its entries, runs all lines in one interpreter
// and compares the final state. The exit code compared is the one left after the last line. In
// ReportsAMissingFolderAndStays, the cd fails but the del that follows succeeds, and 0 is
// expected.
TEST_P(Command, HasItsWindowsOutcome)
{
    const CommandCase& c = GetParam();
    WorkFolder work;
    work.place(c.before);
    const Outcome outcome = work.runLines(c.lines, c.input);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    // entries() lists folders with a closing "/", so a case must name every folder on the way to a
    // file as well.
    EXPECT_EQ(work.folder().entries(), c.after);
    // Only the error and output texts go through withWorkFolder. The expected entries are relative
    // names and need no expansion.
    EXPECT_EQ(outcome.errors, work.withWorkFolder(c.errors));
    EXPECT_EQ(outcome.output, work.withWorkFolder(c.output));
}

// A staging tree with an empty folder (models), a nested folder (deep) and two names with a
// leading dot. That gives five files: setup.ini, paint.bmp, inner.bmp, .Avant and .green.
const Entries staging = {
    {"G/", ""},
    {"G/tmpcreate/", ""},
    {"G/tmpcreate/setup.ini", "car, modder, mail\r\n"},
    {"G/tmpcreate/models/", ""},
    {"G/tmpcreate/maps/", ""},
    {"G/tmpcreate/maps/paint.bmp", "paint"},
    {"G/tmpcreate/maps/deep/", ""},
    {"G/tmpcreate/maps/deep/inner.bmp", "inner"},
    {"G/tmpcreate/cars/", ""},
    {"G/tmpcreate/cars/.Avant", "variant"},
    {"G/tmpcreate/color/", ""},
    {"G/tmpcreate/color/.green", "green"},
};

// Returns a copy of entries with more added. On a shared name, the value from more wins, so this
// also rewrites a file's content.
Entries with(Entries entries, const Entries& more)
{
    for (const auto& [name, content] : more)
        entries[name] = content;
    return entries;
}

// Returns a copy of entries without the given names. A name that is absent is skipped, and a
// folder must be given with its closing "/".
Entries without(Entries entries, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        entries.erase(name);
    return entries;
}

// The three parts of a package, joined in this order by the copy cases. The first content is built
// with an explicit length of 6 because it holds a zero byte, which a plain char pointer would end
// at.
const Entries packageFiles = {
    {"7zS.sfx", std::string("MZ\0\x1A\r\n", 6)},
    {"config.txt", ";!@Install@!UTF-8!\r\n"},
    {"setup.7z", "7z\xBC\xAF"},
};

// Shared message texts, compared byte for byte with the interpreter's error stream, line break
// included.
const std::string notEmpty = "The directory is not empty.\n";
const std::string fileNotFound = "The system cannot find the file specified.\n";
const std::string pathNotFound = "The system cannot find the path specified.\n";
const std::string syntaxIncorrect = "The syntax of the command is incorrect.\n";
const std::string accessDenied = "Access is denied.\n";

// The /e cases copy the five staging files and create each folder, empty ones included, so the
// summary reads "5 File(s) copied". Without /e, only the one file directly in tmpcreate is copied,
// which gives 1.
INSTANTIATE_TEST_SUITE_P(
    Xcopy, Command,
    testing::Values(
        // Names with a leading "." are plain names here: only a hidden attribute, which this
        // host has not got, would leave them out.
        CommandCase{"CopiesTheWholeTreeWithEmptyFoldersAndNamesWithALeadingDot",
                    staging,
                    {R"(xcopy "G\tmpcreate" "7-Zip\newcar\" /e)"},
                    0,
                    with(staging, {{"7-Zip/", ""},
                                   {"7-Zip/newcar/", ""},
                                   {"7-Zip/newcar/setup.ini", "car, modder, mail\r\n"},
                                   {"7-Zip/newcar/models/", ""},
                                   {"7-Zip/newcar/maps/", ""},
                                   {"7-Zip/newcar/maps/paint.bmp", "paint"},
                                   {"7-Zip/newcar/maps/deep/", ""},
                                   {"7-Zip/newcar/maps/deep/inner.bmp", "inner"},
                                   {"7-Zip/newcar/cars/", ""},
                                   {"7-Zip/newcar/cars/.Avant", "variant"},
                                   {"7-Zip/newcar/color/", ""},
                                   {"7-Zip/newcar/color/.green", "green"}}),
                    "",
                    "5 File(s) copied\n"},
        CommandCase{"WithoutETakesTheFilesOfTheFolderOnly",
                    staging,
                    {R"(XCOPY "G\tmpcreate" "out\")"},
                    0,
                    with(staging, {{"out/", ""}, {"out/setup.ini", "car, modder, mail\r\n"}}),
                    "",
                    "1 File(s) copied\n"},
        CommandCase{"TakesWineDrivesAndOverwritesAFileOfTheSameNameInAnyCase",
                    {{"G/tmpcreate/Setup.ini", "new"}, {"OUT/SETUP.INI", "old"}},
                    {R"(xcopy "W:\g\TMPCREATE" "w:\out\" /E)"},
                    0,
                    {{"G/", ""},
                     {"G/tmpcreate/", ""},
                     {"G/tmpcreate/Setup.ini", "new"},
                     {"OUT/", ""},
                     {"OUT/SETUP.INI", "new"}},
                    "",
                    "1 File(s) copied\n"},
        CommandCase{"CopiesASingleFileIntoTheTargetFolder",
                    {{"setup.ini", "ini"}},
                    {R"(xcopy "{work}/setup.ini" "{work}/out\" /e)"},
                    0,
                    {{"setup.ini", "ini"}, {"out/", ""}, {"out/setup.ini", "ini"}},
                    "",
                    "1 File(s) copied\n"},
        CommandCase{"ReportsAMissingSource",
                    {},
                    {R"(xcopy "G\tmpcreate" "out\" /e)"},
                    4,
                    {},
                    "File not found - G\\tmpcreate\n",
                    "0 File(s) copied\n"},
        CommandCase{"RefusesToCopyATreeIntoItself",
                    staging,
                    {R"(xcopy "G\tmpcreate" "g\tmpcreate\inner\" /e)"},
                    4,
                    staging,
                    "Cannot perform a cyclic copy\n"},
        CommandCase{"ReportsATargetFolderItCannotMake",
                    with(staging, {{"taken", "a file"}}),
                    {R"(xcopy "G\tmpcreate" "taken\out\" /e)", R"(xcopy "G\tmpcreate" "q:\out\" /e)"},
                    4,
                    with(staging, {{"taken", "a file"}}),
                    "Unable to create directory - {work}/taken/out\nInvalid drive - q:\\out\\\n",
                    "0 File(s) copied\n"},
        CommandCase{"ReportsAFileItCannotWrite",
                    {{"src/a.txt", "a"}, {"out/a.txt/", ""}},
                    {R"(xcopy "src" "out\" /e)"},
                    5,
                    {{"src/", ""}, {"src/a.txt", "a"}, {"out/", ""}, {"out/a.txt/", ""}},
                    "File creation error - {work}/out/a.txt\n",
                    "0 File(s) copied\n"},
        CommandCase{"RefusesASwitchItDoesNotTake", staging, {R"(xcopy "G\tmpcreate" "out\" /y)"}, 4, staging,
                    "Invalid switch - /y\n"},
        CommandCase{"NeedsASourceAndATarget", staging, {R"(xcopy "G\tmpcreate")"}, 4, staging,
                    "Invalid number of parameters\n"}),
    cmd_testing::caseName);

// The cd target matches "7-Zip folder" regardless of case. The del that follows removes the
// setup.7z inside it, and the one in the work folder stays.
INSTANTIATE_TEST_SUITE_P(
    Cd, Command,
    testing::Values(
        CommandCase{"ChangesIntoAFolderWithBlanksThatLaterCommandsWorkIn",
                    {{"7-Zip folder/inner/setup.7z", "archive"}, {"setup.7z", "other"}},
                    {R"(cd "{work}/7-zip FOLDER\inner\")", R"(del "setup.7z")"},
                    0,
                    {{"7-Zip folder/", ""}, {"7-Zip folder/inner/", ""}, {"setup.7z", "other"}}},
        CommandCase{"ReportsAMissingFolderAndStays",
                    {{"setup.7z", "archive"}},
                    {R"(cd "missing")", R"(del "setup.7z")"},
                    0,
                    {},
                    pathNotFound}),
    cmd_testing::caseName);

// The /b join writes the three parts in order over the existing SETUP.EXE. The target keeps its
// upper-case name, and its content is the three contents one after another.
INSTANTIATE_TEST_SUITE_P(
    Copy, Command,
    testing::Values(
        CommandCase{"JoinsThreeFilesByteForByteOverAnOldTarget",
                    with(packageFiles, {{"SETUP.EXE", "old package"}}),
                    {"copy /b 7zS.sfx + config.txt + setup.7z setup.exe"},
                    0,
                    with(packageFiles,
                         {{"SETUP.EXE", std::string("MZ\0\x1A\r\n", 6) + ";!@Install@!UTF-8!\r\n7z\xBC\xAF"}}),
                    "",
                    "        1 file(s) copied.\n"},
        CommandCase{"CopiesOneFileWithoutB",
                    {{"a.txt", "text"}},
                    {"Copy a.txt b.txt"},
                    0,
                    {{"a.txt", "text"}, {"b.txt", "text"}},
                    "",
                    "        1 file(s) copied.\n"},
        CommandCase{"WritesNothingWhenASourceIsMissing",
                    without(packageFiles, {"config.txt"}),
                    {"copy /b 7zS.sfx + config.txt + setup.7z setup.exe"},
                    1,
                    without(packageFiles, {"config.txt"}),
                    fileNotFound,
                    "        0 file(s) copied.\n"},
        CommandCase{"RefusesATextJoin",
                    packageFiles,
                    {"copy 7zS.sfx + config.txt + setup.7z setup.exe"},
                    1,
                    packageFiles,
                    "Only a binary join (copy /b) is supported.\n"},
        CommandCase{"RefusesWordsOfAnotherShape",
                    packageFiles,
                    {"copy /b 7zS.sfx + config.txt +", "copy /b 7zS.sfx config.txt setup.exe", "copy /b + setup.exe",
                     R"(copy /b 7zS.sfx "+" config.txt setup.exe)"},
                    1,
                    packageFiles,
                    syntaxIncorrect + syntaxIncorrect + syntaxIncorrect + syntaxIncorrect}),
    cmd_testing::caseName);

// With /q and /s, tmpcreate goes with all its contents, while G itself is left.
INSTANTIATE_TEST_SUITE_P(
    Rmdir, Command,
    testing::Values(
        CommandCase{"QuietlyRemovesTheWholeTree", staging, {R"(rmdir "G\tmpcreate" /q /s)"}, 0, {{"G/", ""}}},
        CommandCase{"AsksBeforeRemovingATreeWithoutQ",
                    staging,
                    {R"(rmdir "G\tmpcreate" /S)", R"(rmdir "G" /s)"},
                    0,
                    staging,
                    "",
                    "G\\tmpcreate, Are you sure (Y/N)? G, Are you sure (Y/N)? ",
                    "n\n"},
        CommandCase{"RemovesATreeWhenTheAnswerIsYes",
                    staging,
                    {R"(rmdir "G\tmpcreate" /s)"},
                    0,
                    {{"G/", ""}},
                    "",
                    "G\\tmpcreate, Are you sure (Y/N)? ",
                    "y\n"},
        CommandCase{"RemovesAnEmptyFolderAndRefusesAFullOneWithoutS",
                    staging,
                    {R"(rmdir "G\tmpcreate\models\")", R"(RMDIR "G\tmpcreate")"},
                    1,
                    without(staging, {"G/tmpcreate/models/"}),
                    notEmpty},
        CommandCase{"ReportsAFileAndAMissingFolder",
                    {{"file.txt", "text"}},
                    {R"(rmdir "file.txt" /s /q)", R"(rmdir "missing" /s /q)"},
                    1,
                    {{"file.txt", "text"}},
                    "The directory name is invalid.\n" + fileNotFound}),
    cmd_testing::caseName);

// Deletion matches names regardless of case. A missing file is reported by its full path under
// {work}, and naming a folder is refused.
INSTANTIATE_TEST_SUITE_P(
    Del, Command,
    testing::Values(
        CommandCase{"DeletesAFileNamedInAnyCase", packageFiles, {R"(Del "SETUP.7Z")"}, 0,
                    without(packageFiles, {"setup.7z"})},
        CommandCase{"TakesAnAbsoluteHostPath", packageFiles, {R"(del "{work}/setup.7z")"}, 0,
                    without(packageFiles, {"setup.7z"})},
        CommandCase{"ReportsAMissingFileByItsFullPath", {}, {R"(del "setup.7z")"}, 1, {},
                    "Could Not Find {work}/setup.7z\n"},
        CommandCase{"LeavesAFolder", staging, {R"(del "G\tmpcreate")"}, 1, staging, accessDenied},
        CommandCase{"DeletesEveryNamedFileAndReportsTheMissingOnes", {{"a.txt", "a"}, {"b.txt", "b"}},
                    {"del missing.txt a.txt b.txt"}, 1, {}, "Could Not Find {work}/missing.txt\n"},
        CommandCase{"NeedsAName", {{"a.txt", "a"}}, {"del"}, 1, {{"a.txt", "a"}}, syntaxIncorrect}),
    cmd_testing::caseName);

// ren takes a bare new name only. The new name may contain blanks and is placed in the folder of
// the renamed entry, as sub/car.exe shows.
INSTANTIATE_TEST_SUITE_P(
    Ren, Command,
    testing::Values(
        CommandCase{"GivesANewNameWithBlanks",
                    {{"setup.exe", "package"}},
                    {R"(REN setup.exe "My Car.exe")"},
                    0,
                    {{"My Car.exe", "package"}}},
        CommandCase{"RenamesInTheEntrysOwnFolder",
                    {{"sub/setup.exe", "package"}},
                    {R"(ren "SUB\setup.exe" "car.exe")"},
                    0,
                    {{"sub/", ""}, {"sub/car.exe", "package"}}},
        CommandCase{"RefusesANewNameWithAFolderPart",
                    {{"setup.exe", "package"}, {"sub/", ""}},
                    {R"(REN setup.exe "sub\car.exe")", R"(REN setup.exe "sub/car.exe")",
                     R"(REN setup.exe "..\car.exe")", R"(REN setup.exe "C:car.exe")"},
                    1,
                    {{"setup.exe", "package"}, {"sub/", ""}},
                    syntaxIncorrect + syntaxIncorrect + syntaxIncorrect + syntaxIncorrect},
        CommandCase{"RefusesANameTakenInAnyCase",
                    {{"setup.exe", "package"}, {"MY CAR.EXE", "older package"}},
                    {R"(REN setup.exe "my car.exe")"},
                    1,
                    {{"setup.exe", "package"}, {"MY CAR.EXE", "older package"}},
                    "A duplicate file name exists, or the file cannot be found.\n"},
        CommandCase{"ChangesTheLetterCase", {{"car.exe", "package"}}, {"ren car.exe CAR.EXE"}, 0,
                    {{"CAR.EXE", "package"}}},
        CommandCase{"ReportsAMissingEntry", {}, {R"(REN setup.exe "My Car.exe")"}, 1, {}, fileNotFound}),
    cmd_testing::caseName);

// Moving onto an existing file of the same name in another case replaces its content and keeps the
// target's spelling "my car.EXE".
INSTANTIATE_TEST_SUITE_P(
    Move, Command,
    testing::Values(
        CommandCase{"MovesAFileIntoAFolderOverAFileOfTheSameNameInAnyCase",
                    {{"My Car.exe", "package"}, {"G/tolvane/setupfiles/my car.EXE", "older package"}},
                    {R"(move "My Car.exe" "{work}/g\TOLVANE\setupfiles\")"},
                    0,
                    {{"G/", ""},
                     {"G/tolvane/", ""},
                     {"G/tolvane/setupfiles/", ""},
                     {"G/tolvane/setupfiles/my car.EXE", "package"}},
                    "",
                    "        1 file(s) moved.\n"},
        CommandCase{"MovesAFileOntoANewName",
                    {{"a.txt", "text"}, {"sub/", ""}},
                    {R"(MOVE "a.txt" "sub\b.txt")"},
                    0,
                    {{"sub/", ""}, {"sub/b.txt", "text"}},
                    "",
                    "        1 file(s) moved.\n"},
        CommandCase{"MovesAFolder",
                    {{"dir/a.txt", "text"}, {"sub/", ""}},
                    {R"(move "dir" "sub")"},
                    0,
                    {{"sub/", ""}, {"sub/dir/", ""}, {"sub/dir/a.txt", "text"}},
                    "",
                    "        1 dir(s) moved.\n"},
        CommandCase{"ReportsAMissingTargetFolder",
                    {{"My Car.exe", "package"}},
                    {R"(move "My Car.exe" "setupfiles\")", R"(move "My Car.exe" "setupfiles\car.exe")"},
                    1,
                    {{"My Car.exe", "package"}},
                    pathNotFound + pathNotFound},
        CommandCase{"ReportsAMissingSource", {{"out/", ""}}, {R"(move "My Car.exe" "out\")"}, 1, {{"out/", ""}},
                    fileNotFound}),
    cmd_testing::caseName);

// A file moves to another file system as a copy that keeps its permission bits; a folder
// cannot, as Windows moves no folder to another drive.
TEST(Move, TakesAFileToAnotherFileSystem)
{
    // The second folder must be on another device, so the move cannot be a plain rename.
    WorkFolder work;
    std::optional<TempFolder> elsewhere;
    {
        // TMPDIR is set only while the second folder is made and is restored when the block ends.
        // The stat check below decides whether that folder really landed on another device.
        const ScopedVariable memoryFolder("TMPDIR", "/dev/shm");
        elsewhere.emplace();
    }
    struct stat workInfo, elsewhereInfo;
    // The test skips if either stat fails or both folders share a device, because a move within
    // one file system would prove nothing.
    if (::stat(work.folder().path().c_str(), &workInfo) != 0 ||
        ::stat(elsewhere->path().c_str(), &elsewhereInfo) != 0 || workInfo.st_dev == elsewhereInfo.st_dev)
        GTEST_SKIP() << "/dev/shm is no other file system here";
    work.place({{"My Car.exe", "package"}, {"dir/a.txt", "text"}});
    // owner_all gives the file the execute bit, which the copy must carry across.
    fs::permissions(work.folder().path() + "My Car.exe", fs::perms::owner_all);

    const Outcome outcome =
        work.runLines({"move \"My Car.exe\" \"" + elsewhere->path() + "\"", "move dir \"" + elsewhere->path() + "\""});
    // The file move succeeds but the folder move is denied, and that last failure gives exit code
    // 1.
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors, accessDenied);
    // dir and its file stay in the work folder, and only the file has left it.
    EXPECT_EQ(work.folder().entries(), (Entries{{"dir/", ""}, {"dir/a.txt", "text"}}));
    EXPECT_EQ(elsewhere->entries(), (Entries{{"My Car.exe", "package"}}));
    // The moved file still has owner execute, so the permissions survived the copy.
    EXPECT_NE(fs::status(elsewhere->path() + "My Car.exe").permissions() & fs::perms::owner_exec, fs::perms::none);
}

// A link placed in the target before the copy, as a path under 7-Zip/newcar/, together with what
// it leads to under outside/.
struct TargetLinkCase {
    std::string name;
    std::string link;     // in the target folder "7-Zip/newcar/"
    std::string leadsTo;  // below the folder "outside/" beside it
};

void PrintTo(const TargetLinkCase& c, std::ostream* out)
{
    *out << c.name;
}

class XcopyOverALink : public testing::TestWithParam<TargetLinkCase> {};

// A copy left in the 7-Zip folder by an earlier build may hold links: the copy replaces each
// link by what it copies and leaves the place the link leads to as it was.
TEST_P(XcopyOverALink, ReplacesTheLinkAndWritesNothingOutsideTheTarget)
{
    const TargetLinkCase& c = GetParam();
    WorkFolder work;
    const Entries outside = {{"outside/", ""},
                             {"outside/maps/", ""},
                             {"outside/maps/paint.bmp", "their paint"},
                             {"outside/setup.ini", "their setup"}};
    const Entries tree = {{"G/", ""},
                          {"G/tmpcreate/", ""},
                          {"G/tmpcreate/setup.ini", "car, modder, mail\r\n"},
                          {"G/tmpcreate/maps/", ""},
                          {"G/tmpcreate/maps/paint.bmp", "paint"}};
    // outside/ and the source tree sit side by side in the work folder. Only the source tree is
    // copied.
    work.place(with(outside, tree));
    const std::string target = work.folder().path() + "7-Zip/newcar/";
    // Creates the folders above the link. For "maps" that is only 7-Zip/newcar itself.
    fs::create_directories(fs::path(target + c.link).parent_path());
    // The link inside the target points into outside/, so writing through it would change
    // outside's files.
    fs::create_symlink(work.folder().path() + "outside/" + c.leadsTo, target + c.link);

    const Outcome outcome = work.runLines({R"(xcopy "G\tmpcreate" "7-Zip\newcar\" /e)"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors, "");
    // The links are gone: real folders and files stand in their place, and outside/ keeps its own
    // paint and setup texts.
    EXPECT_EQ(work.folder().entries(), with(with(outside, tree), {{"7-Zip/", ""},
                                                                  {"7-Zip/newcar/", ""},
                                                                  {"7-Zip/newcar/setup.ini", "car, modder, mail\r\n"},
                                                                  {"7-Zip/newcar/maps/", ""},
                                                                  {"7-Zip/newcar/maps/paint.bmp", "paint"}}));
}

// A folder link, a file link, and a file name whose link leads to a folder.
INSTANTIATE_TEST_SUITE_P(Links, XcopyOverALink,
                         testing::Values(TargetLinkCase{"AFolderLinkToAFolderOutside", "maps", "maps"},
                                         TargetLinkCase{"AFileLinkToAFileOutside", "maps/paint.bmp", "maps/paint.bmp"},
                                         TargetLinkCase{"AFileNameLinkToAFolderOutside", "setup.ini", "maps"}),
                         cmd_testing::caseName);

struct RootCase {
    std::string name;
    std::string line;  // "{work}" is the folder that the drive W: leads to
};

void PrintTo(const RootCase& c, std::ostream* out)
{
    *out << c.name;
}

class RmdirOfARoot : public testing::TestWithParam<RootCase> {};

// Every spelling of the fake prefix's drive W:, which leads to the work folder; the host's root
// is never tried here, whatever the code does.
TEST_P(RmdirOfARoot, IsDeniedAndRemovesNothing)
{
    // The drive W: leads to this work folder, so removing its root would remove the staging tree.
    WorkFolder work;
    work.place(staging);
    const Outcome outcome = work.runLines({GetParam().line});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors, accessDenied);
    EXPECT_EQ(work.folder().entries(), staging);
    // The drive link in the prefix must still exist. It sits outside the work folder, so entries()
    // would not show its loss.
    EXPECT_TRUE(fs::is_symlink(work.driveLink()));
}

// The cases are: the root with and without /s, the drive with no path, "..\.." above the root, the
// folder the drive leads to, and the drive link itself.
INSTANTIATE_TEST_SUITE_P(Roots, RmdirOfARoot,
                         testing::Values(RootCase{"TheDrivesRoot", R"(rmdir /s /q W:\)"},
                                         RootCase{"TheDriveAlone", R"(RMDIR W: /q /s)"},
                                         RootCase{"AboveTheDrivesRoot", R"(rmdir "w:\..\.." /s /q)"},
                                         RootCase{"TheDrivesRootWithoutS", R"(rmdir W:\)"},
                                         RootCase{"TheFolderTheDriveLeadsTo", R"(rmdir "{work}" /s /q)"},
                                         RootCase{"TheDrivesLinkInThePrefix", R"(rmdir "{drive link}" /s /q)"}),
                         cmd_testing::caseName);

// A link inside the tree is removed as a link: the folder it leads to keeps its files.
TEST(Rmdir, NeverFollowsALink)
{
    WorkFolder work;
    work.place({{"kept/file.txt", "text"}, {"tree/inner/", ""}});
    // One link lies inside the tree to be removed. The other is a top-level link, removed by a
    // name with a trailing backslash.
    fs::create_directory_symlink(work.folder().path() + "kept", work.folder().path() + "tree/inner/link");
    fs::create_directory_symlink(work.folder().path() + "kept", work.folder().path() + "top link");
    const Outcome outcome = work.runLines({R"(rmdir "tree" /s /q)", R"(rmdir "top link\" /s /q)"});
    EXPECT_EQ(outcome.exitCode, 0);
    // tree and top link are both gone, and kept/file.txt, reached through both links, is
    // untouched.
    EXPECT_EQ(work.folder().entries(), (Entries{{"kept/", ""}, {"kept/file.txt", "text"}}));
}

}  // namespace
