/*
 * Checks the file helpers on real files in a TempFolder: copying and joining, comparing identity
 * and contents, deleting, existence tests, folder creation, sizes, listing, and file stamps. Paths
 * are given with backslashes and in letter case other than on disk, and must still find the files.
 * copyFile and joinFiles return false and leave the folder exactly as entries() recorded it when
 * they cannot work, while createDirectory throws InOutError with a Windows error number.
 */
#include "platform/files.h"

#include "platform/atomic_write.h"
#include "platform/errors.h"
#include "tests/support/fifo.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <chrono>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;
using testing_support::TempFolder;

namespace {

TEST(CopyFile, OverwritesTheTargetAndLeavesNoTemporaryFile)
{
    TempFolder game;
    game.writeFile("source.4ds", "new model");
    game.writeFile("models/Target.4DS", "old model");
    // The target is found despite the different case, and it keeps its on-disk name Target.4DS.
    ASSERT_TRUE(copyFile(game.path() + "source.4ds", game.path() + "MODELS\\target.4ds"));
    const std::map<std::string, std::string> expected = {
        {"models/", ""}, {"models/Target.4DS", "new model"}, {"source.4ds", "new model"}};
    // The listing holds only these three entries, so no temporary was left.
    EXPECT_EQ(game.entries(), expected);
}

TEST(CopyFile, CopiesALargeFileByteForByte)
{
    TempFolder game;
    std::string model(5'000'000, '\0');
    for (std::size_t i = 0; i < model.size(); ++i)
        model[i] = static_cast<char>((i * 2654435761u) >> 13);
    game.writeFile("big.4ds", model);
    ASSERT_TRUE(copyFile(game.path() + "big.4ds", game.path() + "copy.4ds"));
    // Comparing with == inside EXPECT_TRUE avoids printing two 5 MB strings on a failure.
    EXPECT_TRUE(game.readFile("copy.4ds") == model);
}

TEST(CopyFile, KeepsTheProgramBitOfTheSource)
{
    TempFolder game;
    game.writeFile("installer.exe", "program");
    fs::permissions(game.path() + "installer.exe", fs::perms::owner_all);
    ASSERT_TRUE(copyFile(game.path() + "installer.exe", game.path() + "setup.exe"));
    EXPECT_NE(fs::status(game.path() + "setup.exe").permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST(CopyFile, FailsAndChangesNothingWhenItCannotCopy)
{
    struct Case {
        std::string source;
        std::string target;
    };
    const std::vector<Case> cases = {
        {"missing.4ds", "target.4ds"},
        {"", "target.4ds"},
        {"car.4ds", ""},
        {"car.4ds", "no folder\\car.4ds"},
        {"car.4ds", "CAR.4DS"},       // the file itself in another case
        {"car.4ds", "same\\car.4ds"},  // the file itself through a linked folder
        {"car.4ds", "car.4ds"},
        {"car.4ds", "models"},         // a folder
        {"car.4ds", "same"},           // a link to a folder
    };
    for (const Case& c : cases) {
        TempFolder game;
        game.writeFile("car.4ds", "model");
        game.writeFile("target.4ds", "old");
        fs::create_directory(game.path() + "models");
        // "same" links to the game folder itself, so same\car.4ds is car.4ds.
        fs::create_directory_symlink(".", game.path() + "same");
        const std::map<std::string, std::string> before = game.entries();
        // An empty name stays empty and is not turned into the folder's path.
        const auto path = [&](const std::string& name) { return name.empty() ? name : game.path() + name; };
        EXPECT_FALSE(copyFile(path(c.source), path(c.target))) << c.source << " -> " << c.target;
        EXPECT_EQ(game.entries(), before) << c.source << " -> " << c.target;
    }
}

TEST(CopyFile, RefusesAReadOnlyTargetAndKeepsItsModeWhileOneWriteBitMakesItWritable)
{
    struct Case {
        fs::perms mode;
        bool written;
    };
    using enum fs::perms;
    // A target with no write bit is refused even with an execute bit, while a single owner or
    // group write bit is enough.
    const std::vector<Case> cases = {
        {owner_read | group_read | others_read, false},
        {owner_read | owner_exec | group_read | others_read, false},
        {owner_read | owner_write | group_read | others_read, true},
        {owner_read | group_read | group_write, true},
    };
    for (const Case& c : cases) {
        TempFolder game;
        game.writeFile("mods/car.4ds", "new model");
        game.writeFile("models/Fordtco04.4ds", "stock model");
        const std::string target = game.path() + "models/Fordtco04.4ds";
        fs::permissions(target, c.mode);
        const auto mode = static_cast<unsigned>(c.mode);

        EXPECT_EQ(copyFile(game.path() + "mods/car.4ds", game.path() + "MODELS\\fordtco04.4ds"), c.written) << mode;
        EXPECT_EQ(game.readFile("models/Fordtco04.4ds"), c.written ? "new model" : "stock model") << mode;
        if (!c.written) {
            EXPECT_EQ(fs::status(target).permissions(), c.mode) << mode;
            // joinFiles refuses the same read-only target.
            EXPECT_FALSE(joinFiles({game.path() + "mods/car.4ds"}, target)) << mode;
            EXPECT_EQ(game.readFile("models/Fordtco04.4ds"), "stock model") << mode;
        }
        // Only the target remains in models, so no temporary was left beside it, whether or not
        // the write happened.
        EXPECT_EQ(game.namesIn("models"), std::vector<std::string>{"Fordtco04.4ds"}) << mode;
    }
}

TEST(JoinFiles, JoinsTheSourcesInOrderAndTakesTheFirstSourcesPermissionBits)
{
    TempFolder sevenZip;
    const std::string module("MZ\0\x1A\xFF", 5);  // a NUL and an end-of-file mark are plain bytes
    sevenZip.writeFile("7zS.sfx", module);
    sevenZip.writeFile("config.txt", ";!@Install@!UTF-8!\r\n");
    sevenZip.writeFile("setup.7z", "7z archive");
    sevenZip.writeFile("SETUP.EXE", "old package");
    fs::permissions(sevenZip.path() + "7zS.sfx", fs::perms::owner_all);
    fs::permissions(sevenZip.path() + "config.txt", fs::perms::owner_read | fs::perms::owner_write);
    // CONFIG.TXT and setup.exe differ in case from the files on disk, and the target resolves to
    // the existing SETUP.EXE.
    ASSERT_TRUE(joinFiles({sevenZip.path() + "7zS.sfx", sevenZip.path() + "CONFIG.TXT", sevenZip.path() + "setup.7z"},
                          sevenZip.path() + "setup.exe"));
    EXPECT_EQ(sevenZip.readFile("SETUP.EXE"), module + ";!@Install@!UTF-8!\r\n7z archive");
    // No second file in lowercase was created beside SETUP.EXE.
    EXPECT_FALSE(sevenZip.exists("setup.exe"));
    // The execute bit comes from 7zS.sfx, the first source, and not from config.txt.
    EXPECT_NE(fs::status(sevenZip.path() + "SETUP.EXE").permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST(JoinFiles, ATargetThatIsASourceGetsTheJoinedBytes)
{
    TempFolder folder;
    folder.writeFile("a.bin", "first");
    folder.writeFile("b.bin", "second");
    // The target is also the first source, so its bytes must be read before they are replaced.
    ASSERT_TRUE(joinFiles({folder.path() + "a.bin", folder.path() + "b.bin"}, folder.path() + "a.bin"));
    EXPECT_EQ(folder.readFile("a.bin"), "firstsecond");
}

TEST(JoinFiles, FailsAndChangesNothingWhenItCannotJoin)
{
    struct Case {
        std::vector<std::string> sources;
        std::string target;
    };
    // The failing cases are no sources, a missing source in the middle, a folder as a source, a
    // folder as the target, a missing target folder, and an empty target.
    const std::vector<Case> cases = {
        {{}, "joined.bin"},
        {{"a.bin", "missing.bin", "b.bin"}, "joined.bin"},
        {{"a.bin", "folder"}, "joined.bin"},
        {{"a.bin", "b.bin"}, "folder"},
        {{"a.bin", "b.bin"}, "no folder\\joined.bin"},
        {{"a.bin", "b.bin"}, ""},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.writeFile("a.bin", "first");
        folder.writeFile("b.bin", "second");
        fs::create_directory(folder.path() + "folder");
        const std::map<std::string, std::string> before = folder.entries();
        std::vector<std::string> sources;
        for (const std::string& source : c.sources)
            sources.push_back(folder.path() + source);
        EXPECT_FALSE(joinFiles(sources, c.target.empty() ? c.target : folder.path() + c.target)) << c.target;
        EXPECT_EQ(folder.entries(), before) << c.target;
    }
}

TEST(CopyFile, KeepsTheModificationTimeOfTheSource)
{
    TempFolder game;
    game.writeFile("mods/car.4ds", "new model");
    // A time 400 days back, which a fresh copy would not get by chance.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(game.path() + "mods/car.4ds", longAgo);
    ASSERT_TRUE(copyFile(game.path() + "mods/car.4ds", game.path() + "car.4ds"));
    EXPECT_EQ(fs::last_write_time(game.path() + "car.4ds"), longAgo);
}

TEST(CopyFile, RefusesASourceThatIsAFifoAtOnce)
{
    TempFolder game;
    const testing_support::Fifo fifo(game.path() + "maps.bmp");
    bool copied = true;
    // The copy must return at once instead of blocking on the FIFO, and it must return false.
    EXPECT_TRUE(fifo.endsAtOnce([&] { copied = copyFile(fifo.path(), game.path() + "copy.bmp"); }));
    EXPECT_FALSE(copied);
    EXPECT_FALSE(game.exists("copy.bmp"));
}

TEST(IsSameFile, HoldsForOneFileUnderAnyOfItsNamesOnly)
{
    TempFolder game;
    game.writeFile("maps/paint.bmp", "paint");
    game.writeFile("mods/paint.bmp", "paint");
    // An absolute link to maps, so one file is reached under two paths.
    fs::create_directory_symlink(game.path() + "maps", game.path() + "linked maps");
    EXPECT_TRUE(isSameFile(game.path() + "maps/paint.bmp", game.path() + "MAPS\\Paint.bmp"));
    EXPECT_TRUE(isSameFile(game.path() + "linked maps/paint.bmp", game.path() + "maps\\paint.bmp"));
    EXPECT_FALSE(isSameFile(game.path() + "mods/paint.bmp", game.path() + "maps\\paint.bmp"));
    // A missing file is not the same file even as itself.
    EXPECT_FALSE(isSameFile(game.path() + "maps/gone.bmp", game.path() + "maps\\gone.bmp"));
}

TEST(HaveSameContents, HoldsForPlainFilesWithTheSameBytesOnly)
{
    TempFolder game;
    // Longer than one chunk of the comparison, differing only in its last byte.
    const std::string model(200'000, 'm');
    game.writeFile("models/car.4ds", model);
    game.writeFile("chosen/car.4ds", model);
    // other.4ds has the same length and differs only in its last byte, while shorter.4ds is one
    // byte short.
    game.writeFile("chosen/other.4ds", model.substr(1) + "x");
    game.writeFile("chosen/shorter.4ds", model.substr(1));
    fs::create_directory(game.path() + "chosen/folder.4ds");
    struct Case {
        const char* chosen;
        bool same;
    };
    for (const auto& [chosen, same] :
         {Case{"chosen/car.4ds", true}, Case{"CHOSEN\\Car.4DS", true}, Case{"chosen/other.4ds", false},
          Case{"chosen/shorter.4ds", false}, Case{"chosen/missing.4ds", false}, Case{"chosen/folder.4ds", false}}) {
        EXPECT_EQ(haveSameContents(game.path() + "models/car.4ds", game.path() + chosen), same) << chosen;
        // The result must not depend on the order of the arguments.
        EXPECT_EQ(haveSameContents(game.path() + chosen, game.path() + "models/car.4ds"), same) << chosen;
    }
}

TEST(DeleteFile, DeletesOnlyAPlainFile)
{
    TempFolder game;
    game.writeFile("models/Car.4ds", "");
    fs::create_directory(game.path() + "maps");
    EXPECT_TRUE(deleteFile(game.path() + "MODELS\\car.4ds"));
    EXPECT_FALSE(game.exists("models/Car.4ds"));
    // The second delete fails because the file is already gone.
    EXPECT_FALSE(deleteFile(game.path() + "models\\Car.4ds"));
    EXPECT_FALSE(deleteFile(game.path() + "maps"));
    EXPECT_TRUE(game.exists("maps"));
}

TEST(FileAndDirectoryExists, TellAPlainFileFromAFolder)
{
    TempFolder game;
    game.writeFile("Tolvane/Tolvane.ini", "");
    struct Case {
        std::string path;
        bool file;
        bool folder;
    };
    const std::vector<Case> cases = {
        {"tolvane\\tolvane.ini", true, false},
        {"TOLVANE", false, true},
        {"tolvane\\missing.ini", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileExists(game.path() + c.path), c.file) << c.path;
        EXPECT_EQ(directoryExists(game.path() + c.path), c.folder) << c.path;
    }
}

TEST(CreateDirectory, CreatesOneFolderLevelWithTheGivenCase)
{
    TempFolder game;
    fs::create_directory(game.path() + "Tolvane");
    // The existing parent Tolvane is matched despite the case, and the new level is created as
    // Cars, exactly as given.
    createDirectory(game.path() + "tolvane\\Cars");
    EXPECT_TRUE(fs::is_directory(game.path() + "Tolvane/Cars"));
}

TEST(CreateDirectory, ThrowsTheIoErrorOfTheWindowsErrorNumber)
{
    TempFolder game;
    fs::create_directory(game.path() + "models");
    fs::create_directory(game.path() + "locked");
    fs::permissions(game.path() + "locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        std::string path;
        int code;
    };
    std::vector<Case> cases = {
        {"MODELS", 183},                  // already there
        {"tolvane\\cars", 3},             // its parent is missing
    };
    if (::geteuid() != 0)  // the superuser writes into any folder
        cases.push_back({"locked\\new", 5});
    for (const Case& c : cases) {
        try {
            createDirectory(game.path() + c.path);
            ADD_FAILURE() << c.path << " was created";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.code(), c.code) << c.path;
            EXPECT_EQ(error.what(), "I/O error " + std::to_string(c.code)) << c.path;
        }
    }
}

TEST(FileSizeByName, IsTheSizeOfAPlainFileAndZeroOtherwise)
{
    TempFolder game;
    game.writeFile("models/Car.4ds", "12345");
    game.writeFile("models/empty.4ds", "");
    struct Case {
        std::string path;
        std::int64_t size;
    };
    const std::vector<Case> cases = {
        {"models\\Car.4ds", 5},
        {"MODELS\\car.4DS", 5},
        {"models\\empty.4ds", 0},
        {"models\\missing.4ds", 0},
        {"models\\", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileSizeByName(game.path() + c.path), c.size) << c.path;
}

TEST(ListFiles, ListsThePlainFilesSortedWithoutRegardToCaseThoseWithALeadingDotToo)
{
    TempFolder game;
    for (const char* name : {"b.wav", "a.wav", "C.wav", "A.wav", ".hidden", "sub/inner.wav"})
        game.writeFile(std::string("Sounds/") + name, "");
    // The sub-folder sub is left out, and a missing folder gives an empty list rather than an
    // error.
    EXPECT_THAT(listFiles(game.path() + "sounds\\"), ElementsAre(".hidden", "A.wav", "a.wav", "b.wav", "C.wav"));
    EXPECT_THAT(listFiles(game.path() + "missing"), ElementsAre());
}

TEST(FileStamp, TellsAFileWrittenAgainFromTheSameFileLeftAlone)
{
    TempFolder game;
    game.writeFile("tolvane/setupfiles/Car.exe", "package");
    const std::string package = game.path() + "TOLVANE\\setupfiles\\car.EXE";
    const std::optional<FileStamp> before = fileStamp(package);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->size, 7);
    // Stamping an unchanged file again gives an equal stamp.
    EXPECT_EQ(fileStamp(package), before);

    platform::replaceFileContents(package, "PACKAGE");  // same size, another file
    EXPECT_NE(fileStamp(package), before);
    EXPECT_EQ(fileStamp(game.path() + "tolvane\\setupfiles\\missing.exe"), std::nullopt);
    // A folder has no stamp.
    EXPECT_EQ(fileStamp(game.path() + "tolvane\\setupfiles"), std::nullopt);
}

TEST(ListFolders, ListsTheSubFoldersAndLinksToFoldersSortedWithoutRegardToCase)
{
    TempFolder drive;
    for (const char* name : {"games/", "Windows/", "Apps/", ".cache/", "users/x/"})
        fs::create_directories(drive.path() + "c/" + name);
    drive.writeFile("c/file.txt", "");
    fs::create_directory_symlink("games", drive.path() + "c/Linked");
    fs::create_symlink("file.txt", drive.path() + "c/file link");
    // The link to a folder is listed, while the link to a file and the plain file are not; unlike
    // listFiles, the dot-leading .cache is left out, and users is listed without its sub-folder x.
    EXPECT_THAT(listFolders(drive.path() + "C\\"), ElementsAre("Apps", "games", "Linked", "users", "Windows"));
    EXPECT_THAT(listFolders(drive.path() + "missing"), ElementsAre());
}

}  // namespace
