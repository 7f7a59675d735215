// The file copies of a swap, on a fresh game folder.
#include "workbench/core/swap_copy.h"

#include "platform/errors.h"
#include "tests/support/game_folder.h"
#include "tests/support/small_disk.h"
#include "cardata/game_file_backup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>

namespace {

using stockcars::catalogueRow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GameFolder;
using workbench::copySwapFiles;
using workbench::SwapSources;
using workbench::SwapTargets;

namespace fs = std::filesystem;

// Only the read bits for owner, group and others are set and no write bit, so a file given these
// permissions cannot be overwritten; FailedBackupTest uses this to make writing a backup fail.
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// The copies that failed in a swap, the first of its run.
std::vector<std::string> failedCopies(const std::string& gameFolder, const SwapSources& sources,
                                      const SwapTargets& targets)
{
    // The record starts empty, so every file already in the game folder counts as the game's own
    // and none as put there by an earlier swap; this decides which files a requested backup takes.
    cardata::ReplacedGameFiles replaced;
    // Only the failed source paths are returned; the result's modelPlaced and the two carsOwn
    // lists are dropped, so tests that check those call copySwapFiles directly.
    return copySwapFiles(gameFolder, sources, targets, replaced).failedSources;
}

// Each test gets a new game folder and a new folder for chosen files, so no file is left over from
// another test.
class SwapCopyTest : public testing::Test {
protected:
    // The window makes "maps" at start.
    void SetUp() override { fs::create_directory(game.path() + "maps"); }

    // A chosen file outside the game folder.
    std::string chosen(const std::string& name, const std::string& content)
    {
        // Chosen files are written outside the game folder, so every copy really moves bytes from
        // one folder into the other.
        sources.writeFile(name, content);
        // path() is joined with the name with no separator in between, so it ends with one.
        return sources.path() + name;
    }

    GameFolder game;
    testing_support::TempFolder sources;
    // Tests that run more than one swap pass this same record to every call, so later swaps see
    // what earlier ones replaced.
    cardata::ReplacedGameFiles replaced;  // by the swaps of the test's run
};

TEST_F(SwapCopyTest, OneStockCarGetsTheModelAsBothModelFilesAndTheMapsFilesGoIntoMaps)
{
    // Writes the stock files of stock car 1, so the test can show which of them the swap replaces
    // and which it leaves.
    game.addStockCar(1);
    const SwapSources files{.model = chosen("new.4ds", "new model"),
                            .mapsFiles = {chosen("paint.bmp", "paint"), chosen("wheel.tga", "wheel")}};

    // Only stockCars is set in the targets, so no model backup is asked for and backUpTables is
    // false.
    EXPECT_THAT(failedCopies(game.path(), files, {.stockCars = {catalogueRow(1)}}), IsEmpty());

    EXPECT_EQ(game.readFile("maps/paint.bmp"), "paint");
    EXPECT_EQ(game.readFile("maps/wheel.tga"), "wheel");
    // The one chosen model goes to both model files of the stock car.
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), "new model");
    EXPECT_EQ(game.readFile("models/fordtco10.4ds"), "new model");
    // No damage model is chosen, so this stock file keeps its stock content.
    EXPECT_EQ(game.readFile("models/fordTrun.4ds"), GameFolder::stockContent("fordTrun.4ds"));
    // Without a backup request, no backup folder is made.
    EXPECT_FALSE(game.exists("models_backup_folder"));
    // Without a chosen tables file, no tables folder is made.
    EXPECT_FALSE(game.exists("tables"));
}

TEST_F(SwapCopyTest, EveryListedMapsFileIsCopiedAlsoMoreThanEleven)
{
    // No stock car files are added, yet the copies still succeed: the model is written even where
    // the game has no stock file to replace.
    SwapSources files{.model = chosen("new.4ds", "new model")};
    for (int i = 0; i < 12; ++i)
        files.mapsFiles.push_back(chosen("paint" + std::to_string(i) + ".bmp", "paint " + std::to_string(i)));
    // Twelve maps files are listed and none is dropped, so nothing caps the list at eleven.
    EXPECT_THAT(failedCopies(game.path(), files, {.stockCars = {catalogueRow(1)}}), IsEmpty());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(game.readFile("maps/paint" + std::to_string(i) + ".bmp"), "paint " + std::to_string(i));
}

TEST_F(SwapCopyTest, SeveralStockCarsGetTheModelWhileOnlyTheLastGetsTheDamageModelAndSounds)
{
    // Only stock cars 2 and 88 get their stock files; row 0 is listed as a target, but none of its
    // files is checked.
    for (int index : {2, 88})
        game.addStockCar(index);
    SwapSources files{.model = chosen("new.4ds", "new model"), .damageModel = chosen("crash.4ds", "new crash")};
    for (int sound = 0; sound < 5; ++sound)
        files.sounds[sound] = chosen("sound" + std::to_string(sound) + ".wav", "new sound " + std::to_string(sound));

    // The targets are listed in order 0, 2, 88, so 88 is the last stock car and is the one that
    // gets the damage model and the sounds.
    EXPECT_THAT(failedCopies(game.path(), files, {.stockCars = {catalogueRow(0), catalogueRow(2), catalogueRow(88)}}),
                IsEmpty());

    // Every listed stock car gets the model, in both of its model files.
    for (const char* model : {"fordtco01.4ds", "fordtco11.4ds", "speedster00.4ds", "speedster10.4ds"})
        EXPECT_EQ(game.readFile(std::string("models/") + model), "new model") << model;
    // The damage model lands only in the last car's file; stock car 2 gets no damage model.
    EXPECT_EQ(game.readFile("models/speedster.4ds"), "new crash");
    EXPECT_EQ(game.readFile("models/fordTrun.4ds"), GameFolder::stockContent("fordTrun.4ds"));
    const stockcars::StockCarEntry& speedster = catalogueRow(88);
    int sound = 0;
    // Sound slots 0 to 4 go in this order to the last car's engine start, engine stop, base tone,
    // acceleration and horn files; each file holds the content of the slot with its running
    // number.
    for (const std::string* name : {&speedster.engineStartSound, &speedster.engineStopSound,
                                    &speedster.engineBaseToneSound, &speedster.accelerationSound, &speedster.hornSound})
        EXPECT_EQ(game.readFile("sounds/" + *name), "new sound " + std::to_string(sound++)) << *name;
    // Sounds go only to the last listed stock car, so the other car's horn keeps its stock
    // content.
    EXPECT_EQ(game.readFile("sounds/horn11.wav"), GameFolder::stockContent("horn11.wav"));  // stock car 2's horn
}

TEST_F(SwapCopyTest, BackupsKeepTheGameFilesAsTheyWereBeforeTheSwap)
{
    game.addStockCar(1);
    game.addTablesFile("old table");
    const SwapSources files{.model = chosen("new.4ds", "new model"), .tablesFile = chosen("my.bin", "new table")};
    // modelsToBackUp names stock car 1, whose two model files are copied into models_backup_folder
    // before the model replaces them; backUpTables keeps the old vehicles.bin as vehicles.bak.
    const SwapTargets targets{.stockCars = {catalogueRow(1)}, .modelsToBackUp = catalogueRow(1), .backUpTables = true};

    EXPECT_THAT(failedCopies(game.path(), files, targets), IsEmpty());

    // The backup holds the stock content and not the new model, so the backup is made before the
    // model is copied.
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco00.4ds"), GameFolder::stockContent("fordtco00.4ds"));
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco10.4ds"), GameFolder::stockContent("fordtco10.4ds"));
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), "new model");
    // The old tables file survives under the .bak name, and the chosen one takes its place.
    EXPECT_EQ(game.readFile("tables/vehicles.bak"), "old table");
    EXPECT_EQ(game.readFile("tables/vehicles.bin"), "new table");
}

TEST_F(SwapCopyTest, TheTablesFileWithoutBackupCreatesTablesAndLeavesNoBak)
{
    // The game has no tables folder yet, so the copy must make it before it can write
    // vehicles.bin.
    const SwapSources files{.model = chosen("new.4ds", "new model"), .tablesFile = chosen("my.bin", "new table")};
    EXPECT_THAT(failedCopies(game.path(), files, {.stockCars = {catalogueRow(1)}}), IsEmpty());
    EXPECT_EQ(game.readFile("tables/vehicles.bin"), "new table");
    // Without backUpTables, no .bak is written, not even an empty one.
    EXPECT_FALSE(game.exists("tables/vehicles.bak"));
}

TEST_F(SwapCopyTest, TheHornAloneCreatesTheSoundsFolder)
{
    SwapSources files{.model = chosen("new.4ds", "new model")};
    // Slot 4 is the horn; the four other sound slots stay empty.
    files.sounds[4] = chosen("horn.wav", "new horn");
    EXPECT_THAT(failedCopies(game.path(), files, {.stockCars = {catalogueRow(1)}}), IsEmpty());
    EXPECT_EQ(game.readFile("sounds/horn11.wav"), "new horn");
    // Exactly one entry is in the sounds folder: the empty slots write nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.path() + "sounds"), {}), 1);
}

TEST_F(SwapCopyTest, ReportsEveryChosenFileThatCouldNotBeCopiedOnceAndStaysSilentWhereTheStockCarHasNoSuchFile)
{
    // These three paths are never written, so copying each of them fails.
    const std::string missingModel = sources.path() + "gone.4ds";
    const std::string missingMaps = sources.path() + "gone.bmp";
    const std::string missingHorn = sources.path() + "gone.wav";
    SwapSources files{.model = missingModel, .mapsFiles = {chosen("paint.bmp", "paint"), missingMaps}};
    files.sounds[0] = chosen("start.wav", "new start");  // stock car 189 has no engine sounds
    files.sounds[4] = missingHorn;

    // Two stock cars, so the model fails four times; the header row gets nothing.
    const auto failed =
        failedCopies(game.path(), files, {.stockCars = {catalogueRow(1), catalogueRow(180), catalogueRow(189)}});

    // Each failed source is listed once, in the order maps files, model, horn, even though the
    // missing model was tried for four target files (two model files for each of stock cars 1 and
    // 189). The start sound is not listed, because car 189 has no file to receive it.
    EXPECT_THAT(failed, ElementsAre(missingMaps, missingModel, missingHorn));
    EXPECT_EQ(game.readFile("maps/paint.bmp"), "paint");
    // The sounds folder is made even though nothing lands in it: the start sound has no target and
    // the horn is missing.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.path() + "sounds"), {}), 0);
}

TEST_F(SwapCopyTest, AMapsFileChosenInTheGamesOwnMapsFolderCountsAsCopied)
{
    game.addStockCar(1);
    game.writeFile("maps/paint.bmp", "paint in place");
    // The chosen maps file is the very file the copy would write, so source and target are the
    // same path.
    const SwapSources files{.model = chosen("new.4ds", "new model"), .mapsFiles = {game.path() + "maps/paint.bmp"}};
    // Copying a file onto itself counts as a success and is not reported.
    EXPECT_THAT(failedCopies(game.path(), files, {.stockCars = {catalogueRow(1)}}), IsEmpty());
    // Its content stays as it was.
    EXPECT_EQ(game.readFile("maps/paint.bmp"), "paint in place");
}

TEST_F(SwapCopyTest, WithoutAMapsFolderTheMapsFilesFailAndTheFolderIsMadeAfterThem)
{
    // Without a maps folder, copying the maps files into it must fail.
    fs::remove(game.path() + "maps");
    const std::string paint = chosen("paint.bmp", "paint");
    const SwapSources files{.model = chosen("new.4ds", "new model"), .mapsFiles = {paint}};
    // Only the maps file fails; the model copy after it still succeeds.
    EXPECT_THAT(failedCopies(game.path(), files, {.stockCars = {catalogueRow(1)}}), ElementsAre(paint));
    // The maps folder exists after the swap, yet the file that should be in it is missing, so the
    // folder is made only after the maps files were tried.
    EXPECT_TRUE(game.exists("maps"));
    EXPECT_FALSE(game.exists("maps/paint.bmp"));
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), "new model");
}

TEST_F(SwapCopyTest, OverwritesAStockFileWhoseNameDiffersInCaseInsteadOfAddingATwin)
{
    // No stock car is added: the only existing model file has an upper-case folder and an
    // upper-case file name.
    game.writeFile("MODELS/FORDTCO00.4DS", "stock upper case");
    const SwapSources files{.model = chosen("new.4ds", "new model")};
    const SwapTargets targets{.stockCars = {catalogueRow(1)}, .modelsToBackUp = catalogueRow(1)};

    EXPECT_THAT(failedCopies(game.path(), files, targets), IsEmpty());

    // The model is written into the upper-case file that already exists.
    EXPECT_EQ(game.readFile("MODELS/FORDTCO00.4DS"), "new model");
    // The backup takes the upper-case file's content but is stored under the catalogue's
    // lower-case name.
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco00.4ds"), "stock upper case");
    // No lower-case twin of the models folder is made.
    EXPECT_FALSE(game.exists("models"));
    std::vector<std::string> models;
    for (const auto& entry : fs::directory_iterator(game.path() + "MODELS"))
        models.push_back(entry.path().filename().string());
    std::sort(models.begin(), models.end());
    // Model file 2 did not exist and is created in the existing upper-case folder with the
    // catalogue's own spelling; the sort uses byte order, so upper case comes first.
    EXPECT_THAT(models, ElementsAre("FORDTCO00.4DS", "fordtco10.4ds"));
}

// One case of whether a model was placed, given whether the chosen model exists and which stock
// file, if any, is blocked by a folder.
struct ModelPlacedCase {
    // Used both as the test's name and as its printed form.
    const char* name;
    bool modelChosenExists;
    const char* folderInPlaceOf;    // a game file that is a folder, so the model cannot replace it
    std::vector<bool> modelPlaced;  // for stock cars 1, 180 (a header row) and 88
};

// Lets googletest print a case as its name when a check fails.
void PrintTo(const ModelPlacedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ModelPlacedTest : public SwapCopyTest, public testing::WithParamInterface<ModelPlacedCase> {};

TEST_P(ModelPlacedTest, TellsForEachStockCarWhetherItsModelFile1HoldsTheModel)
{
    game.addStockCar(1);
    game.addStockCar(88);
    // A non-empty path has its stock file replaced by an empty folder of the same name, so the
    // model cannot be copied onto it.
    if (*GetParam().folderInPlaceOf) {
        fs::remove(game.path() + GetParam().folderInPlaceOf);
        fs::create_directory(game.path() + GetParam().folderInPlaceOf);
    }
    // When the case says the model does not exist, a path that was never written is used instead.
    const std::string model =
        GetParam().modelChosenExists ? chosen("new.4ds", "new model") : sources.path() + "gone.4ds";

    // Row 180 is listed between the two stock cars, so the result must hold one entry for it too.
    const auto result = copySwapFiles(game.path(), {.model = model},
                                      {.stockCars = {catalogueRow(1), catalogueRow(180), catalogueRow(88)}}, replaced);

    // modelPlaced holds one flag for each listed target, in order, and follows model file 1 only:
    // in OnlyModelFile2IsAFolder, stock car 1 still counts as placed.
    EXPECT_EQ(result.modelPlaced, GetParam().modelPlaced);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelPlacedTest,
    testing::Values(ModelPlacedCase{"Copied", true, "", {true, false, true}},
                    ModelPlacedCase{"MissingModel", false, "", {false, false, false}},
                    ModelPlacedCase{"ModelFile1IsAFolder", true, "models/fordtco00.4ds", {false, false, true}},
                    ModelPlacedCase{"OnlyModelFile2IsAFolder", true, "models/fordtco10.4ds", {true, false, true}}),
    [](const testing::TestParamInfo<ModelPlacedCase>& info) { return std::string(info.param.name); });

TEST_F(SwapCopyTest, AFolderThatCannotBeCreatedEndsTheCopyAfterTheMapsFiles)
{
    // A plain file named models blocks the creation of the models folder.
    game.writeFile("models", "a file where the folder belongs");
    const SwapSources files{.model = chosen("new.4ds", "new model"), .mapsFiles = {chosen("paint.bmp", "paint")}};
    // Failing to create a folder throws InOutError instead of being reported as a failed source.
    EXPECT_THROW(copySwapFiles(game.path(), files, {.stockCars = {catalogueRow(1)}}, replaced), platform::InOutError);
    // The maps files were copied before the throw, so they come first in a swap.
    EXPECT_EQ(game.readFile("maps/paint.bmp"), "paint");
}

struct FailedBackupCase {
    const char* name;
    const char* readOnlyBackup;  // an older backup of that name, read-only as copied from a CD
    const char* keptFile;        // the game file that the backup was to keep
};

void PrintTo(const FailedBackupCase& c, std::ostream* out)
{
    *out << c.name;
}

// Runs a swap whose backup cannot be written and checks that the game files stay as they were.
class FailedBackupTest : public SwapCopyTest, public testing::WithParamInterface<FailedBackupCase> {
protected:
    // What the swap may change: everything but the backups.
    std::map<std::string, std::string> gameFiles() const
    {
        // entries() gives every entry of the game folder, keyed by its path relative to that
        // folder.
        std::map<std::string, std::string> files = game.entries();
        // Backup files are left out, since the failed backup may leave some of them behind.
        std::erase_if(files, [](const auto& entry) { return entry.first.starts_with("models_backup_folder/"); });
        return files;
    }
};

TEST_P(FailedBackupTest, StopsTheSwapBeforeAnyGameFileIsOverwrittenNamingTheFile)
{
    game.addStockCar(1);
    game.addTablesFile("old table");
    game.writeFile(GetParam().readOnlyBackup, "older backup");
    // The older backup is made read-only, so replacing it with a new backup fails.
    fs::permissions(game.path() + GetParam().readOnlyBackup, kReadOnly);
    const SwapSources files{.model = chosen("new.4ds", "new model"),
                            .mapsFiles = {chosen("paint.bmp", "paint")},
                            .tablesFile = chosen("my.bin", "new table")};
    const SwapTargets targets{.stockCars = {catalogueRow(1)}, .modelsToBackUp = catalogueRow(1), .backUpTables = true};
    // A snapshot of the game folder before the swap, to compare with the folder after the failure.
    const auto before = gameFiles();

    try {
        copySwapFiles(game.path(), files, targets, replaced);
        // Reached only if copySwapFiles returned without throwing.
        ADD_FAILURE() << "no BackupError";
    } catch (const cardata::BackupError& error) {
        // The error names the game file that was to be kept, not the backup file that could not be
        // written.
        EXPECT_EQ(error.file(), game.path() + GetParam().keptFile);
    }
    // Not even the maps file was copied, so every backup is made before any copy, the maps files
    // included.
    EXPECT_EQ(gameFiles(), before);
    // The failed attempt leaves the read-only older backup as it was.
    EXPECT_EQ(game.readFile(GetParam().readOnlyBackup), "older backup");
}

INSTANTIATE_TEST_SUITE_P(
    Backups, FailedBackupTest,
    testing::Values(FailedBackupCase{"ModelFile1", "models_backup_folder/fordtco00.4ds", "models/fordtco00.4ds"},
                    FailedBackupCase{"ModelFile2", "models_backup_folder/fordtco10.4ds", "models/fordtco10.4ds"},
                    FailedBackupCase{"TablesFile", "tables/vehicles.bak", "tables/vehicles.bin"}),
    [](const testing::TestParamInfo<FailedBackupCase>& info) { return std::string(info.param.name); });

TEST_F(SwapCopyTest, AGameFileThatIsNotThereNeedsNoBackup)
{
    // Only model file 1 exists: there is no model file 2 and no tables file.
    game.writeFile("models/fordtco00.4ds", GameFolder::stockContent("fordtco00.4ds"));  // no model file 2, no tables
    const SwapSources files{.model = chosen("new.4ds", "new model"), .tablesFile = chosen("my.bin", "new table")};
    const SwapTargets targets{.stockCars = {catalogueRow(1)}, .modelsToBackUp = catalogueRow(1), .backUpTables = true};

    EXPECT_THAT(failedCopies(game.path(), files, targets), IsEmpty());

    // Only the file that existed is backed up; no backup is made for the missing model file 2.
    EXPECT_THAT(game.namesIn("models_backup_folder"), ElementsAre("fordtco00.4ds"));
    // The missing model file 2 is still created with the new model.
    EXPECT_EQ(game.readFile("models/fordtco10.4ds"), "new model");
    // Without an old tables file there is nothing to keep, so no vehicles.bak appears.
    EXPECT_THAT(game.namesIn("tables"), ElementsAre("vehicles.bin"));
}

TEST_F(SwapCopyTest, ABackupTakesNoGameFileThatASwapOfThisRunPutInPlace)
{
    game.addStockCar(1);
    game.addTablesFile("old table");
    const SwapTargets targets{.stockCars = {catalogueRow(1)}, .modelsToBackUp = catalogueRow(1), .backUpTables = true};
    // Each call swaps in its own model and tables file and passes in the record of the run it
    // belongs to.
    const auto swapIn = [&](const std::string& car, cardata::ReplacedGameFiles& run) {
        const SwapSources files{.model = chosen(car + ".4ds", car), .tablesFile = chosen(car + ".bin", car + " table")};
        EXPECT_THAT(copySwapFiles(game.path(), files, targets, run).failedSources, IsEmpty());
    };

    swapIn("first", replaced);
    // This second swap shares the record of the first, so the files that the first swap put in
    // place are not taken as the game's own.
    swapIn("second", replaced);  // as a swap tried again after its recording failed
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), "second");
    // The backups still hold the stock files and not the first swap's files.
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco00.4ds"), GameFolder::stockContent("fordtco00.4ds"));
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco10.4ds"), GameFolder::stockContent("fordtco10.4ds"));
    EXPECT_EQ(game.readFile("tables/vehicles.bak"), "old table");

    // A later run of the program knows the files only as the game's.
    cardata::ReplacedGameFiles laterRun;
    // A fresh record stands for a new run of the program: the second swap's files are now taken as
    // the game's own.
    swapIn("third", laterRun);
    // So the backup is overwritten with the second swap's model and tables file.
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco00.4ds"), "second");
    EXPECT_EQ(game.readFile("tables/vehicles.bak"), "second table");
}

// A swap's files, with the model and the tables file of the car named.
class CarsOwnFilesTest : public SwapCopyTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the maps folder exists before the stock car and the tables
        // file are added.
        SwapCopyTest::SetUp();
        game.addStockCar(1);
        game.addTablesFile("old table");
    }

    workbench::SwapCopyResult swapIn(const std::string& car, bool withBackups, cardata::ReplacedGameFiles& run)
    {
        const SwapSources files{.model = chosen(car + ".4ds", car), .tablesFile = chosen(car + ".bin", car + " table")};
        // Without backups, only the stock car is set in the targets.
        SwapTargets targets{.stockCars = {catalogueRow(1)}};
        if (withBackups) {
            targets.modelsToBackUp = catalogueRow(1);
            targets.backUpTables = true;
        }
        return copySwapFiles(game.path(), files, targets, run);
    }

    // The three game files a swap replaces, as full paths, in the order the result lists them:
    // model file 1, model file 2, then the tables file.
    std::vector<std::string> swappedGameFiles() const
    {
        return {game.path() + "models/fordtco00.4ds", game.path() + "models/fordtco10.4ds",
                game.path() + "tables/vehicles.bin"};
    }
};

TEST_F(CarsOwnFilesTest, TheSameCarSwappedAgainInALaterRunKeepsTheStockBackupAndSaysSo)
{
    const workbench::SwapCopyResult first = swapIn("first", true, replaced);
    // The first swap replaces stock files, so neither list names anything.
    EXPECT_THAT(first.carsOwnBackupKept, IsEmpty());
    EXPECT_THAT(first.carsOwnWithoutBackup, IsEmpty());

    cardata::ReplacedGameFiles laterRun;  // as after a restart, the recording having failed
    // A fresh record with the same car: the game files already hold this car's files, the existing
    // stock backups are kept rather than overwritten, and each of the three game files is reported
    // as kept.
    const workbench::SwapCopyResult again = swapIn("first", true, laterRun);
    EXPECT_EQ(again.carsOwnBackupKept, swappedGameFiles());
    EXPECT_THAT(again.carsOwnWithoutBackup, IsEmpty());

    EXPECT_EQ(game.readFile("models_backup_folder/fordtco00.4ds"), GameFolder::stockContent("fordtco00.4ds"));
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco10.4ds"), GameFolder::stockContent("fordtco10.4ds"));
    EXPECT_EQ(game.readFile("tables/vehicles.bak"), "old table");
}

TEST_F(CarsOwnFilesTest, ABackupAfterASwapWithoutOneInTheSameRunKeepsNothingAndSaysThatThereIsNone)
{
    // No backup is made, but the record notes the files this swap put in place.
    const workbench::SwapCopyResult first = swapIn("first", false, replaced);
    EXPECT_THAT(first.carsOwnBackupKept, IsEmpty());
    EXPECT_THAT(first.carsOwnWithoutBackup, IsEmpty());

    // A backup is asked for, but the game files are this run's own swap; nothing is backed up, and
    // each of the three game files is reported as having no backup.
    const workbench::SwapCopyResult second = swapIn("second", true, replaced);
    EXPECT_THAT(second.carsOwnBackupKept, IsEmpty());
    EXPECT_EQ(second.carsOwnWithoutBackup, swappedGameFiles());

    // The backup folder is empty; it is only checked by its names here.
    EXPECT_THAT(game.namesIn("models_backup_folder"), IsEmpty());
    EXPECT_FALSE(game.exists("tables/vehicles.bak"));
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), "second");
}

TEST_F(CarsOwnFilesTest, ABackupThatHoldsTheModelsButNoTablesFileSaysWhichIsWhich)
{
    // The first swap backs up the model files only.
    SwapTargets modelsOnly{.stockCars = {catalogueRow(1)}, .modelsToBackUp = catalogueRow(1)};
    // The result is not checked; this call only prepares backups that cover the models and not the
    // tables file.
    copySwapFiles(game.path(),
                  {.model = chosen("first.4ds", "first"), .tablesFile = chosen("first.bin", "first table")}, modelsOnly,
                  replaced);

    const workbench::SwapCopyResult second = swapIn("second", true, replaced);
    const std::vector<std::string> gameFiles = swappedGameFiles();
    // The first two game files, the model files, have a backup, and it is kept.
    EXPECT_EQ(second.carsOwnBackupKept, std::vector<std::string>(gameFiles.begin(), gameFiles.begin() + 2));
    // The tables file had no backup, so it is reported as having none.
    EXPECT_EQ(second.carsOwnWithoutBackup, std::vector<std::string>{gameFiles[2]});
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco00.4ds"), GameFolder::stockContent("fordtco00.4ds"));
    // No .bak is made for the tables file.
    EXPECT_FALSE(game.exists("tables/vehicles.bak"));
}

// A game folder on a small disk of its own, with room for the new model but not for a backup of
// the stock car's large model files.
class FullDiskSwapCopyTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a mountable small disk the whole test is skipped, and the reason is given.
        if (!gameDisk.whyNotMounted().empty())
            GTEST_SKIP() << gameDisk.whyNotMounted();
        // Two model files of 24 KiB each fill 48 KiB of the 64 KiB disk, so a backup of both,
        // another 48 KiB, cannot fit.
        for (const char* model : {"fordtco00.4ds", "fordtco10.4ds"})
            disk.writeFile("game/models/" + std::string(model), std::string(24 * 1024, 'S'));
        fs::create_directory(gameFolder() + "maps");
        // Written to the larger folder outside game/, so the chosen model takes no space on the
        // small disk.
        disk.writeFile("model/new.4ds", "new model");
    }

    std::string gameFolder() const { return disk.path() + "game/"; }

    testing_support::TempFolder disk;
    // Declared after disk, so it is built after disk, which gameFolder() needs; it mounts a 64 KiB
    // disk (65536 bytes) on the game folder.
    testing_support::SmallDisk gameDisk{gameFolder(), 64 * 1024};
};

TEST_F(FullDiskSwapCopyTest, ABackupThatDoesNotFitStopsTheSwapAndLeavesNoPartOfIt)
{
    const SwapSources files{.model = disk.path() + "model/new.4ds"};
    // Snapshot of every entry, so that any part of the swap left behind can be found.
    const auto before = disk.entries();

    cardata::ReplacedGameFiles replaced;
    EXPECT_THROW(copySwapFiles(gameFolder(), files, {.stockCars = {catalogueRow(1)}, .modelsToBackUp = catalogueRow(1)},
                               replaced),
                 cardata::BackupError);
    auto after = disk.entries();
    // Exactly one extra entry is left, the backup folder itself; no partial backup file stays
    // behind.
    EXPECT_EQ(after.erase("game/models_backup_folder/"), 1u);
    // Apart from that folder, the disk is as it was: no model was overwritten.
    EXPECT_EQ(after, before);

    // Without the backup the model fits.
    EXPECT_THAT(failedCopies(gameFolder(), files, {.stockCars = {catalogueRow(1)}}), IsEmpty());
    EXPECT_EQ(disk.readFile("game/models/fordtco00.4ds"), "new model");
}

}  // namespace
