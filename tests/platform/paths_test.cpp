/*
 * Tests how game paths are mapped to host paths, along with the helpers around that mapping. Game
 * paths use backslashes, drive letters and any case. hostPath matches each existing component to a
 * folder entry without regard to case and keeps the given spelling for components that do not
 * exist. It also collapses dots by name and maps drive letters through the dosdevices folder of
 * the Wine prefix, taken from WINEPREFIX or else from below HOME. Several tests check that a
 * lookup sees changes made to a folder after an earlier lookup in it, both right after the folder
 * was made and after the folder stamp step. The rest cover root detection, program and executable
 * folders, PATH splitting and name helpers.
 */
#include "platform/paths.h"

#include "platform/atomic_write.h"
#include "platform/files.h"
#include "platform/folder_names.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;
using platform::hostPath;
using testing_support::ScopedCurrentFolder;
using testing_support::ScopedVariable;
using testing_support::TempFolder;

namespace {

struct PathCase {
    std::string given;
    std::string expected;
};

TEST(HostPath, MatchesEachExistingComponentWithoutRegardToCase)
{
    TempFolder game;
    game.writeFile("Models/Fordtco00.4DS", "");
    game.writeFile("maps/paint.bmp", "");
    game.writeFile("maps/Paint.bmp", "");
    game.writeFile("maps/PAINT.bmp", "");
    game.writeFile("Maps/other.bmp", "");
    // Three twins differ only in case. The exact spelling is preferred, else the twin first in
    // byte order, where "PAINT" sorts before "Paint" because capitals have lower byte values.
    // Repeated separators of either kind collapse. A missing middle or last component keeps the
    // case it was given, and a trailing separator stays.
    const std::vector<PathCase> cases = {
        {"models\\fordtco00.4ds", "Models/Fordtco00.4DS"},
        {"maps\\paint.bmp", "maps/paint.bmp"},  // the exact name wins over its twins
        {"maps\\pAINT.BMP", "maps/PAINT.bmp"},  // else the first twin in byte order
        {"MAPS\\other.BMP", "Maps/other.bmp"},
        {"maps\\new.bmp", "maps/new.bmp"},
        {"models//\\\\Fordtco00.4DS", "Models/Fordtco00.4DS"},
        {"MODELS\\new.4ds", "Models/new.4ds"},
        {"Missing\\Sub\\File.txt", "Missing/Sub/File.txt"},
        {"models\\", "Models/"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(hostPath(game.path() + c.given), game.path() + c.expected) << c.given;
}

// A change of a maps folder that held "PAINT.bmp" when "paint.bmp" was looked up in it.
struct FolderChange {
    std::string what;
    std::function<void(const std::string& folder)> change;
    // The name asked for after the change, and the entry it should resolve to.
    std::string lookedUp;
    std::string expected;
};

void writeEmptyFile(const std::string& path)
{
    // The temporary ofstream creates the empty file and closes it at once.
    std::ofstream{path};
}

// Looks each name up once in a folder of its own, changes the folder, and looks again: straight
// after the folders were made, and once their names are read after the stamp step.
void expectEveryChangeSeen(const std::vector<FolderChange>& changes, bool readAfterTheStampStep)
{
    TempFolder game;
    for (std::size_t i = 0; i < changes.size(); ++i)
        game.writeFile("maps" + std::to_string(i) + "/PAINT.bmp", "");
    if (readAfterTheStampStep)
        std::this_thread::sleep_for(platform::kFolderStampStep + std::chrono::milliseconds(100));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const FolderChange& c = changes[i];
        const std::string folder = game.path() + "maps" + std::to_string(i) + "/";
        // The first lookup must already find PAINT.bmp, so the lookup after the change shows
        // whether a change made after a result was had is noticed.
        ASSERT_EQ(hostPath(folder + "paint.bmp"), folder + "PAINT.bmp") << c.what;
        c.change(folder);
        EXPECT_EQ(hostPath(folder + c.lookedUp), folder + c.expected)
            << c.what << ", read late: " << readAfterTheStampStep;
    }
}

TEST(HostPath, SeesEveryChangeOfAFolderAfterALookUpInIt)
{
    TempFolder sources;
    sources.writeFile("new.bmp", "new");
    const std::vector<FolderChange> namesThatComeAndGo = {
        {"a name made", [](const std::string& folder) { writeEmptyFile(folder + "WHEEL.tga"); }, "wheel.TGA",
         "WHEEL.tga"},
        {"the name removed", [](const std::string& folder) { fs::remove(folder + "PAINT.bmp"); }, "paint.bmp",
         "paint.bmp"},
        {"the name in another case",
         [](const std::string& folder) { fs::rename(folder + "PAINT.bmp", folder + "Paint.bmp"); }, "paint.bmp",
         "Paint.bmp"},
        {"the folder replaced by another",
         [](const std::string& folder) {
             // The trailing slash is dropped before the suffix is added. The old folder moves
             // aside and a new one is made in its place, so the path stays the same while the
             // folder behind it changes.
             fs::rename(folder, folder.substr(0, folder.size() - 1) + " old");
             fs::create_directory(folder);
             writeEmptyFile(folder + "paint.BMP");
         },
         "paint.bmp", "paint.BMP"},
        {"a name made by a copy",
         [&](const std::string& folder) {
             // ASSERT_TRUE inside a lambda returning void ends only the lambda on failure; the
             // lookup after it still runs.
             ASSERT_TRUE(platform::copyFile(sources.path() + "new.bmp", folder + "New.bmp"));
         },
         "NEW.BMP", "New.bmp"},
    };
    // The first twin in byte order wins, also over the one found before.
    const std::vector<FolderChange> twinsThatSortFirst = {
        {"a twin made", [](const std::string& folder) { writeEmptyFile(folder + "PAINT.BMP"); }, "paint.bmp",
         "PAINT.BMP"},
        {"a twin made before a copy over the one found",
         [&](const std::string& folder) {
             writeEmptyFile(folder + "PAINT.BMP");
             // The copy writes over PAINT.bmp, the name found before, yet PAINT.BMP still wins
             // because it sorts first.
             ASSERT_TRUE(platform::copyFile(sources.path() + "new.bmp", folder + "PAINT.bmp"));
         },
         "paint.bmp", "PAINT.BMP"},
    };
    // Straight after the folders are made, only the names that come and go are checked; the twin
    // cases run only in the later pass.
    expectEveryChangeSeen(namesThatComeAndGo, false);
    std::vector<FolderChange> all = namesThatComeAndGo;
    all.insert(all.end(), twinsThatSortFirst.begin(), twinsThatSortFirst.end());
    expectEveryChangeSeen(all, true);
}

TEST(HostPath, KeepsARelativePathRelativeToTheCurrentFolder)
{
    TempFolder game;
    game.writeFile("Models/Fordtco00.4DS", "");
    ScopedCurrentFolder inGame(game.path());
    // A relative path comes back relative, with components matched in the current folder; a
    // missing one keeps its given case.
    EXPECT_EQ(hostPath("models\\FORDTCO00.4ds"), "Models/Fordtco00.4DS");
    EXPECT_EQ(hostPath("tolvane\\cars"), "tolvane/cars");
}

TEST(HostPath, ResolvesADriveThroughTheWinePrefix)
{
    TempFolder prefix;
    prefix.writeFile("drive_c/Games/Mafia/Game.exe", "");
    fs::create_directory(prefix.path() + "dosdevices");
    // The drive is a link inside dosdevices, and results go through the link rather than to the
    // folder it leads to.
    fs::create_directory_symlink("../drive_c", prefix.path() + "dosdevices/c:");
    ScopedVariable winePrefix("WINEPREFIX", prefix.path());
    const std::string drive = prefix.path() + "dosdevices/c:/";
    // The drive letter's case does not matter. A letter with no entry in dosdevices gives an empty
    // string.
    const std::vector<PathCase> cases = {
        {"C:\\games\\MAFIA\\game.exe", drive + "Games/Mafia/Game.exe"},
        {"c:/Games/Mafia/", drive + "Games/Mafia/"},
        {"C:\\", drive},
        {"Q:\\Games\\Mafia\\Game.exe", ""},  // no such drive
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(hostPath(c.given), c.expected) << c.given;
    // fileExists takes the same game path form, so the name in other case is found.
    EXPECT_TRUE(platform::fileExists("C:\\Games\\Mafia\\GAME.EXE"));
}

TEST(WineDrives, AreTheDeviceEntriesOfThePrefixThatLeadToAFolder)
{
    TempFolder prefix;
    fs::create_directories(prefix.path() + "drive_c");
    fs::create_directories(prefix.path() + "dosdevices/d:");
    fs::create_directory_symlink("../drive_c", prefix.path() + "dosdevices/c:");
    fs::create_directory_symlink("/", prefix.path() + "dosdevices/z:");
    fs::create_directory_symlink("../missing", prefix.path() + "dosdevices/e:");
    fs::create_symlink("/dev/null", prefix.path() + "dosdevices/com1");
    fs::create_symlink("/dev/null", prefix.path() + "dosdevices/d::");
    {
        ScopedVariable winePrefix("WINEPREFIX", prefix.path());
        // d: is itself a folder and counts, c: and z: lead to folders, and e: leads nowhere. com1
        // and d:: link to a device rather than a folder. The letters come back upper-case.
        EXPECT_EQ(platform::wineDrives(), (std::vector<char>{'C', 'D', 'Z'}));
    }
    ScopedVariable winePrefix("WINEPREFIX", prefix.path() + "missing");
    // A prefix that does not exist yields no drives rather than an error.
    EXPECT_TRUE(platform::wineDrives().empty());
}

TEST(HostPath, CollapsesDotsByTheNamesAloneAndNeverAboveTheRoot)
{
    TempFolder prefix;
    prefix.writeFile("drive_c/Games/Mafia/maps/paint.bmp", "");
    prefix.writeFile("user.reg", "the prefix's own file");
    fs::create_directory(prefix.path() + "dosdevices");
    fs::create_directory_symlink("../drive_c", prefix.path() + "dosdevices/c:");
    ScopedVariable winePrefix("WINEPREFIX", prefix.path());
    const std::string drive = prefix.path() + "dosdevices/c:/";
    const std::string game = prefix.path() + "drive_c/Games/Mafia/";
    // A '..' at a drive root stays at the root, so the prefix's own user.reg cannot be reached
    // from C:. Dots are removed by name before any lookup, so "nothere" need not exist.
    const std::vector<PathCase> cases = {
        {"C:\\..\\user.reg", drive + "user.reg"},
        {"C:\\Games\\..\\..\\..\\Games\\MAFIA\\.\\Maps", drive + "Games/Mafia/maps"},
        {game + "nothere\\..\\MAPS\\Paint.BMP", game + "maps/paint.bmp"},
        {game + "maps\\.\\..\\maps\\", game + "maps/"},
        {"/../../" + game.substr(1) + "maps", game + "maps"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(hostPath(c.given), c.expected) << c.given;
    // fileExists gets the same clamping, so the file above the drive is not found.
    EXPECT_FALSE(platform::fileExists("C:\\..\\user.reg"));

    ScopedCurrentFolder inGame(game + "maps");
    // From the maps folder, the leading '..' is kept and "MAPS" is matched to the existing "maps".
    EXPECT_EQ(hostPath("..\\MAPS\\paint.bmp"), "../maps/paint.bmp");
    // "x" and its '..' cancel by name, leaving two steps up that a relative path keeps.
    EXPECT_EQ(hostPath("x\\..\\..\\..\\Mafia"), "../../Mafia");
}

// Only looked at, never removed: the host's root is among the paths asked about.
TEST(IsHostOrDriveRoot, TellsEveryNameOfARootFromTheFoldersBelowAndLinksElsewhere)
{
    TempFolder prefix;
    prefix.writeFile("drive_c/Games/Mafia/setup.ini", "");
    fs::create_directories(prefix.path() + "dosdevices/d:");
    fs::create_directory_symlink("../drive_c", prefix.path() + "dosdevices/c:");
    fs::create_directory_symlink("/", prefix.path() + "dosdevices/z:");
    fs::create_directory_symlink(prefix.path() + "drive_c", prefix.path() + "link to drive c");
    fs::create_directory_symlink("/", prefix.path() + "link to the root");
    ScopedVariable winePrefix("WINEPREFIX", prefix.path());
    struct RootCase {
        std::string given;  // a path as a command gives it
        bool isRoot;
    };
    // Roots are the host root under any spelling, and every drive root, whether reached through
    // its dosdevices entry or through the folder it leads to; a drive that is itself a folder
    // counts too. Subfolders, dosdevices itself, links outside dosdevices that lead to a root,
    // unknown drives and missing paths are not roots.
    const std::vector<RootCase> cases = {
        {"\\", true},
        {"/", true},
        {"/../..", true},
        {"C:\\", true},
        {"C:", true},
        {"c:\\..\\..", true},
        {"D:\\.", true},
        {"Z:\\", true},
        {prefix.path() + "dosdevices/c:", true},
        {prefix.path() + "drive_c", true},
        {prefix.path() + "dosdevices/d:", true},
        {"C:\\Games", false},
        {prefix.path() + "drive_c/Games/Mafia", false},
        {prefix.path() + "dosdevices", false},
        {prefix.path() + "link to drive c", false},
        {prefix.path() + "link to the root", false},
        {"Q:\\", false},
        {prefix.path() + "missing", false},
    };
    for (const RootCase& c : cases)
        EXPECT_EQ(platform::isHostOrDriveRoot(hostPath(c.given)), c.isRoot) << c.given;
}

TEST(HostPath, TakesTheWinePrefixBelowHomeWhenNoneIsSet)
{
    TempFolder home;
    fs::create_directories(home.path() + ".wine/dosdevices/d:");
    // parent_path of a path ending in '/' only drops that slash, so HOME is set without a trailing
    // separator; the result must still contain exactly one.
    const std::string homePath = fs::path(home.path()).parent_path().string();  // without closing "/"
    ScopedVariable homeFolder("HOME", homePath);
    // An unset WINEPREFIX and an empty one both fall back to .wine below HOME.
    for (const std::optional<std::string>& unset : {std::optional<std::string>(), std::optional<std::string>("")}) {
        ScopedVariable winePrefix("WINEPREFIX", unset);
        EXPECT_EQ(hostPath("D:\\x"), homePath + "/.wine/dosdevices/d:/x");
    }
}

TEST(HostPath, ANewFileGetsTheGivenCaseInAFolderOfOtherCase)
{
    TempFolder game;
    fs::create_directory(game.path() + "Models");
    // "MODELS" matches the existing Models folder, and the new file keeps the case "New.4ds" as
    // given; no second folder is made.
    platform::replaceFileContents(game.path() + "MODELS\\New.4ds", "model");
    EXPECT_EQ(game.readFile("Models/New.4ds"), "model");
    EXPECT_FALSE(game.exists("MODELS"));
}

TEST(ProgramFolder, IsTheAbsoluteFolderOfArgv0WithoutResolvingLinks)
{
    TempFolder root;
    // The temporary folder is made canonical so that base agrees with the current folder as the
    // process sees it.
    const std::string base = fs::canonical(root.path()).string() + "/";
    root.writeFile("bin/tolvane", "");
    fs::permissions(base + "bin/tolvane", fs::perms::owner_all);
    fs::create_directory(base + "game");
    fs::create_symlink(base + "bin/tolvane", base + "game/tolvane");
    ScopedCurrentFolder here(base);
    ScopedVariable searchPath("PATH", "/nonexistent:" + base + "bin");
    // The symlink game/tolvane gives game/, not bin/, because links are not resolved. A bare name
    // is searched on PATH, where the missing first folder is passed over.
    const std::vector<PathCase> cases = {
        {"./bin/tolvane", base + "bin/"},
        {"game/tolvane", base + "game/"},
        {base + "game/tolvane", base + "game/"},
        {"tolvane", base + "bin/"},  // found on PATH
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(platform::programFolder(c.given), c.expected) << c.given;
}

TEST(ExecutableFolder, IsTheAbsoluteFolderOfTheRunningProgramsFile)
{
    const std::string folder = platform::executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_EQ(folder.back(), '/');
    // The test binary must be named platform_tests here. equivalent compares the files themselves,
    // so the /proc link still matches.
    EXPECT_TRUE(fs::equivalent(folder + "platform_tests", "/proc/self/exe"));
}

TEST(IsBareFileName, RefusesEveryNameThatReachesAnotherFolderOrDrive)
{
    // "..paint.bmp" is a name that starts with dots, not a step up.
    for (const char* bare : {"paint.bmp", "..paint.bmp", "a b.tga"})
        EXPECT_TRUE(platform::isBareFileName(bare)) << bare;
    // An empty name, a separator of either kind, a step up and a drive prefix each make a name
    // reach beyond one folder.
    for (const char* reaching : {"", "..\\paint.bmp", "maps/paint.bmp", "C:paint.bmp", "\\"})
        EXPECT_FALSE(platform::isBareFileName(reaching)) << reaching;
}

TEST(SearchPathFolders, AreThoseOfPathWithTheCurrentFolderForAnEmptyEntry)
{
    ScopedVariable searchPath("PATH", "/usr/local/bin::/usr/bin");
    // The empty entry between the two colons stands for the current folder.
    EXPECT_EQ(platform::searchPathFolders(), (std::vector<std::string>{"/usr/local/bin", ".", "/usr/bin"}));
    ScopedVariable noSearchPath("PATH", std::nullopt);
    // With PATH unset there are no folders at all.
    EXPECT_EQ(platform::searchPathFolders(), std::vector<std::string>());
}

TEST(DisplayPath, ShowsEverySeparatorAsSlash)
{
    EXPECT_EQ(platform::displayPath("C:\\Games\\Mafia/tolvane\\cars\\carlist.sav"),
              "C:/Games/Mafia/tolvane/cars/carlist.sav");
}

TEST(FileNameOf, IsThePartAfterTheLastSeparator)
{
    const std::vector<PathCase> cases = {
        {"C:\\Mods\\car.4ds", "car.4ds"},
        {"mods/new\\car.4ds", "car.4ds"},
        {"car.4ds", "car.4ds"},
        {"C:\\Mods\\", ""},
    };
    // Both kinds of separator count, and a trailing one gives an empty name.
    for (const PathCase& c : cases)
        EXPECT_EQ(platform::fileNameOf(c.given), c.expected) << c.given;
}

}  // namespace
