/*
 * Tests SeenCarListFile, which remembers the car list file it last read or wrote: whether the file
 * changed since then, a write that leaves an unchanged file alone, keeping a damaged file as
 * ".damaged" before writing over it, which rows a change starts from, and what happens when the
 * file is rejected or the change throws. update takes the rows held, a change that edits rows and
 * is told whether they were read again from the file, and a rule for a rejected file; it returns
 * the reader's message, empty when the file was accepted.
 */
#include "cardata/seen_car_list_file.h"

#include "tests/support/car_list_printer.h"
#include "platform/errors.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace carlist {
namespace {

const CarList kSpeedster = {{"Speedster", {"Bolt Ace Coupe (blue)", "1"}, 0}};
const CarList kRoadster = {{"Roadster", {"Crusader Chromium (green)", "88"}, 0}};

// A change that puts rows in place of whatever the file held.
void writeRows(SeenCarListFile& file, const CarList& rows)
{
    // held starts empty, and the change ignores both its rows and the flag, so the given rows are
    // written whatever the file held.
    CarList held;
    file.update(
        held, [&](CarList& fileRows, bool) { fileRows = rows; }, SeenCarListFile::RejectedFile::ChangeHeldRows);
}

class SeenCarListFileTest : public testing::Test {
public:
    std::string path() const { return folder.path() + "carlist.sav"; }

    // Writes over the file without replacing it, as a program that truncates and rewrites does.
    void writeInPlace(const std::string& bytes) const
    {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before the check runs.
        std::ofstream(path(), std::ios::binary | std::ios::trunc) << bytes;
    }

protected:
    testing_support::TempFolder folder;
};

struct ChangeCase {
    const char* name;
    std::function<void(const SeenCarListFileTest&, SeenCarListFile&)> afterReading;
    bool changed;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChangeTest : public SeenCarListFileTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeTest, TellsWhetherTheFileIsStillTheOneLastReadOrWritten)
{
    saveCarList(path(), kSpeedster);
    SeenCarListFile file(path());
    ASSERT_TRUE(file.load().rows);
    GetParam().afterReading(*this, file);
    // A write through the object counts as seen; any write or removal by another counts as a
    // change.
    EXPECT_EQ(file.changedSinceSeen(), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeTest,
    testing::Values(
        ChangeCase{"LeftAlone", [](const SeenCarListFileTest&, SeenCarListFile&) {}, false},
        ChangeCase{"WrittenHere", [](const SeenCarListFileTest&, SeenCarListFile& file) { writeRows(file, kRoadster); },
                   false},
        ChangeCase{"ReplacedByAnother",
                   [](const SeenCarListFileTest& test, SeenCarListFile&) { saveCarList(test.path(), kRoadster); },
                   true},
        // The same size at once after the read: the stamp alone may not tell.
        ChangeCase{"RewrittenInPlaceToTheSameSize",
                   [](const SeenCarListFileTest& test, SeenCarListFile&) {
                       std::string bytes = serializeCarList(kSpeedster);
                       // Replaces the caption's first letter and keeps the length, so only the
                       // content differs from what was read.
                       bytes[bytes.find("Speedster")] = 'Z';
                       test.writeInPlace(bytes);
                   },
                   true},
        ChangeCase{"Removed",
                   [](const SeenCarListFileTest& test, SeenCarListFile&) { std::filesystem::remove(test.path()); },
                   true}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(SeenCarListFileTest, AFileNotSeenYetCountsAsChangedOnceItExists)
{
    SeenCarListFile file(path());
    // With no file yet and nothing read, there is nothing to differ from.
    EXPECT_FALSE(file.changedSinceSeen());
    saveCarList(path(), kSpeedster);
    // The file appearing counts as a change.
    EXPECT_TRUE(file.changedSinceSeen());
}

ino_t inodeOf(const std::string& path)
{
    struct stat info = {};
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
    // info starts zeroed, so a failed stat yields inode 0.
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_ino;
}

TEST_F(SeenCarListFileTest, WritingTheRowsTheFileHoldsLeavesTheFileAlone)
{
    saveCarList(path(), kSpeedster);
    const ino_t written = inodeOf(path());
    SeenCarListFile file(path());
    ASSERT_TRUE(file.load().rows);
    writeRows(file, kSpeedster);
    EXPECT_EQ(inodeOf(path()), written);  // a write renames a new file over it
    // Only carlist.sav is in the folder, so neither a temporary file nor a ".damaged" copy was
    // left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_FALSE(file.changedSinceSeen());

    writeRows(file, kRoadster);
    // Different rows do replace the file, so its inode changes.
    EXPECT_NE(inodeOf(path()), written);
    EXPECT_EQ(folder.readFile("carlist.sav"), serializeCarList(kRoadster));
}

TEST_F(SeenCarListFileTest, WritingTheRowsOfAReadOnlyFileFailsAsAWriteWould)
{
    saveCarList(path(), kSpeedster);
    // Only the owner may read, and nobody may write.
    std::filesystem::permissions(path(), std::filesystem::perms::owner_read);
    SeenCarListFile file(path());
    ASSERT_TRUE(file.load().rows);
    // The rows already match and nothing would need writing, yet the read-only file still gives
    // the error a real write would.
    EXPECT_THROW(writeRows(file, kSpeedster), platform::FileCreateError);
}

struct DamagedCase {
    const char* name;
    std::string before;  // the file when this process reads it
    std::string after;   // what another writer leaves before the write ("": nothing)
    std::string kept;    // the ".damaged" file after the write ("": none)
};

void PrintTo(const DamagedCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeepDamagedTest : public SeenCarListFileTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(KeepDamagedTest, AWriteKeepsADamagedFileUnlessItIsTheIntactOneSeen)
{
    folder.writeFile("carlist.sav", GetParam().before);
    SeenCarListFile file(path());
    // The rows are not kept: a rejected file gives none, and the write below starts from
    // writeRows' own empty list.
    file.load();
    if (!GetParam().after.empty())
        folder.writeFile("carlist.sav", GetParam().after);
    writeRows(file, kRoadster);
    // A missing ".damaged" compares as "", matching the cases that keep none.
    EXPECT_EQ(folder.exists("carlist.sav.damaged") ? folder.readFile("carlist.sav.damaged") : "", GetParam().kept);
    EXPECT_EQ(folder.readFile("carlist.sav"), serializeCarList(kRoadster));
}

// An intact file left alone is not kept; one rejected when read is kept as read; one intact when
// read but broken by another writer since is kept as that writer left it.
INSTANTIATE_TEST_SUITE_P(Cases, KeepDamagedTest,
                         testing::Values(DamagedCase{"IntactAndLeftAlone", serializeCarList(kSpeedster), "", ""},
                                         DamagedCase{"RejectedWhenRead", "LVF\x01", "", "LVF\x01"},
                                         DamagedCase{"DamagedByAnotherSince", serializeCarList(kSpeedster), "lvf",
                                                     "lvf"}),
                         [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// What a change starts from: the rows held here, or the file's rows once another program wrote it.
struct StartCase {
    const char* name;
    bool writtenByAnother;
    CarList rowsChanged;
    bool readAgain;
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChangeStartTest : public SeenCarListFileTest, public testing::WithParamInterface<StartCase> {};

TEST_P(ChangeStartTest, StartsFromTheRowsHeldUnlessAnotherProgramWroteTheFile)
{
    saveCarList(path(), kSpeedster);
    SeenCarListFile file(path());
    CarList held = file.load().rows.value();
    held.front().subItems.front() = "relabelled here";  // held rows may differ from the file's
    // Another save before the update makes the file differ from what was seen.
    if (GetParam().writtenByAnother)
        saveCarList(path(), kRoadster);

    CarList seenByChange;
    bool readAgain = false;
    const std::string message = file.update(
        held,
        [&](CarList& rows, bool again) {
            seenByChange = rows;
            readAgain = again;
            rows.push_back({"Added", {"", "2"}, 0});
        },
        SeenCarListFile::RejectedFile::ChangeHeldRows);
    EXPECT_EQ(message, "");
    // Left alone, the change gets the held rows with the local relabel and false; written by
    // another, it gets the file's rows and true, and the local relabel is lost.
    EXPECT_EQ(seenByChange, GetParam().rowsChanged);
    EXPECT_EQ(readAgain, GetParam().readAgain);
    // After update, held holds the changed rows and the file holds exactly those.
    EXPECT_EQ(held.back().caption, "Added");
    EXPECT_EQ(folder.readFile("carlist.sav"), serializeCarList(held));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeStartTest,
    testing::Values(StartCase{"LeftAlone", false, {{"Speedster", {"relabelled here", "1"}, 0}}, false},
                    StartCase{"WrittenByAnother", true, kRoadster, true}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(SeenCarListFileTest, ARejectedFileLeavesTheRowsHeldToTheChangeOrLeavesEverythingAsItIs)
{
    for (const auto whenRejected :
         {SeenCarListFile::RejectedFile::ChangeHeldRows, SeenCarListFile::RejectedFile::LeaveAsItIs}) {
        const bool changes = whenRejected == SeenCarListFile::RejectedFile::ChangeHeldRows;
        SCOPED_TRACE(changes ? "ChangeHeldRows" : "LeaveAsItIs");
        // Clears the copy that the first pass kept, so the second pass starts with none.
        std::filesystem::remove(folder.path() + "carlist.sav.damaged");
        saveCarList(path(), kSpeedster);
        SeenCarListFile file(path());
        CarList held = file.load().rows.value();
        // Another program cuts the file short after this process has read it.
        const std::string damaged = serializeCarList(kSpeedster).substr(0, 12);
        folder.writeFile("carlist.sav", damaged);

        std::optional<CarList> seenByChange;
        // Starts true so that under LeaveAsItIs, where the change is never called, the value stays
        // true.
        bool readAgain = true;
        const std::string message = file.update(
            held,
            [&](CarList& rows, bool again) {
                seenByChange = rows;
                readAgain = again;
                rows.push_back(kRoadster.front());
            },
            whenRejected);
        // The message is the same under both rules.
        EXPECT_EQ(message, "\"carlist.sav\" is not a complete ListView file!");
        const CarList changed = {kSpeedster.front(), kRoadster.front()};
        // With ChangeHeldRows the change gets the held rows and false, and the damaged file is
        // kept as ".damaged"; with LeaveAsItIs the change is not called, held stays, the damaged
        // file stays in place and no copy is made.
        EXPECT_EQ(seenByChange, changes ? std::optional(kSpeedster) : std::nullopt);
        EXPECT_EQ(readAgain, !changes);  // the rows were not read again
        EXPECT_EQ(held, changes ? changed : kSpeedster);
        EXPECT_EQ(folder.readFile("carlist.sav"), changes ? serializeCarList(changed) : damaged);
        EXPECT_EQ(folder.exists("carlist.sav.damaged") ? folder.readFile("carlist.sav.damaged") : "",
                  changes ? damaged : "");
        // damagedCopyPath appends ".damaged" to the path.
        EXPECT_EQ(damagedCopyPath(path()), path() + ".damaged");
    }
}

TEST_F(SeenCarListFileTest, AFileRejectedBeforeAnyRowIsHeldIsChangedFromTheEmptyList)
{
    folder.writeFile("carlist.sav", "lvf");
    SeenCarListFile file(path());
    CarList held;
    // Nothing was loaded, so held is empty when the change gets it; the rejected file is still
    // kept as ".damaged" and the change's rows written.
    const std::string message = file.update(
        held, [](CarList& rows, bool) { rows = kRoadster; }, SeenCarListFile::RejectedFile::ChangeHeldRows);
    EXPECT_EQ(message, "\"carlist.sav\" is not a ListView file!");
    EXPECT_EQ(folder.readFile("carlist.sav"), serializeCarList(kRoadster));
    EXPECT_EQ(folder.readFile("carlist.sav.damaged"), "lvf");
}

TEST_F(SeenCarListFileTest, AChangeThatThrowsWritesNothingAndTheRowsKeepWhatItDid)
{
    saveCarList(path(), kSpeedster);
    SeenCarListFile file(path());
    CarList held = file.load().rows.value();
    const auto failingHalfWay = [](CarList& rows, bool) {
        rows.front().caption = "renamed";
        // The change has already renamed a row when it throws.
        throw platform::ListIndexError(1);
    };
    EXPECT_THROW(file.update(held, failingHalfWay, SeenCarListFile::RejectedFile::ChangeHeldRows),
                 platform::ListIndexError);
    // The change's edit stays in held after the throw, but the file keeps its old rows, since
    // nothing was written.
    EXPECT_EQ(held.front().caption, "renamed");
    EXPECT_EQ(folder.readFile("carlist.sav"), serializeCarList(kSpeedster));
}

}  // namespace
}  // namespace carlist
