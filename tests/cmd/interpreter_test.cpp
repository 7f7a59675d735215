// How batches run: line by line to exit, past failures, with the exit code of the last command;
// and cmd's own command line with start.
#include "tests/cmd/cmd_fixture.h"

#include <gtest/gtest.h>

using cmd_testing::Entries;
using cmd_testing::Outcome;
using cmd_testing::WorkFolder;
using testing_support::ScopedVariable;
using testing_support::TempFolder;

namespace {

// Keeps the outcome of one run together with the work folder's entries, minus the batch's own
// folder, so tests compare only what the batch's commands left.
struct BatchRun {
    Outcome outcome;
    Entries after;
};

// The blank in the folder name makes the path need quoting wherever it is handed over as one word.
const std::string batchPath = "batch folder/build.bat";

// Writes the batch bytes at path, in a folder of its own, and runs cmd's command line; what the
// work folder holds afterwards leaves that folder out.
BatchRun runBatch(const WorkFolder& work, const std::string& batch, const std::vector<std::string>& commandLine,
                  const std::string& path = batchPath)
{
    work.folder().writeFile(path, batch);
    const Outcome outcome = work.runCommandLine(commandLine);
    Entries after = work.folder().entries();
    // The prefix runs up to and including the first '/', so "batch folder/build.bat" gives "batch
    // folder/". A path needs such a folder part, since a missing '/' gives an empty prefix that
    // every entry matches.
    const std::string batchFolder = path.substr(0, path.find('/') + 1);
    std::erase_if(after, [&](const auto& entry) { return entry.first.starts_with(batchFolder); });
    return {outcome, after};
}

// The command line that the workbench gives.
BatchRun runBatch(const WorkFolder& work, const std::string& batch)
{
    // An empty title comes first, so start takes the batch path as the thing to run.
    return runBatch(work, batch, {"start", "", batchPath});
}

TEST(Batch, GoesOnAfterAFailureAndEndsWithTheLastCommandsCode)
{
    WorkFolder work;
    work.place({{"a.txt", "a"}});
    // The failed del reports its error but does not stop the batch: the copy still runs, and its
    // success sets the exit code to 0.
    const BatchRun succeeding = runBatch(work, "del \"missing.txt\"\r\n\r\ncopy a.txt b.txt\r\n");
    EXPECT_EQ(succeeding.outcome.exitCode, 0);
    // withWorkFolder puts the work folder's path in place of {work}.
    EXPECT_EQ(succeeding.outcome.errors, work.withWorkFolder("Could Not Find {work}/missing.txt\n"));
    EXPECT_EQ(succeeding.after, (Entries{{"a.txt", "a"}, {"b.txt", "a"}}));

    // This runs in the same work folder, so b.txt from the first run is still there; here the
    // failing del comes last, so the code is 1.
    const BatchRun failing = runBatch(work, "copy a.txt c.txt\r\ndel \"missing.txt\"\r\n");
    EXPECT_EQ(failing.outcome.exitCode, 1);
    EXPECT_EQ(failing.after, (Entries{{"a.txt", "a"}, {"b.txt", "a"}, {"c.txt", "a"}}));
}

TEST(Batch, ABlankLineKeepsTheExitCode)
{
    WorkFolder work;
    // The empty line and the line of only blanks and a tab leave the code of 1 from the failed
    // del.
    EXPECT_EQ(runBatch(work, "del missing.txt\r\n\r\n \t \r\n").outcome.exitCode, 1);
}

TEST(Batch, ExitEndsItWithTheLastCodeOrItsOwn)
{
    struct Case {
        std::string batch;
        int exitCode;
    };
    // A bare exit keeps the last code (1); a number is taken in any case (EXIT 3); "exit 0"
    // replaces a failure; a word that is no number gives 0. Because the del after exit never runs,
    // a.txt stays in every case.
    for (const Case& c : {Case{"del missing.txt\r\nexit\r\ndel a.txt\r\n", 1}, Case{"EXIT 3\r\ndel a.txt\r\n", 3},
                          Case{"del missing.txt\r\nexit 0\r\ndel a.txt\r\n", 0},
                          Case{"del missing.txt\r\nexit now\r\ndel a.txt\r\n", 0}}) {
        WorkFolder work;
        work.place({{"a.txt", "a"}});
        const BatchRun run = runBatch(work, c.batch);
        EXPECT_EQ(run.outcome.exitCode, c.exitCode) << c.batch;
        EXPECT_EQ(run.after, (Entries{{"a.txt", "a"}})) << c.batch;
    }
}

TEST(Batch, TakesCrLfAndCrLfLineEnds)
{
    WorkFolder work;
    work.place({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
    // A lone CR, a lone LF, CRLF and LF followed by CR each end one line, and the last line needs
    // no line end; all five files going with no errors shows each line ran once.
    const BatchRun run = runBatch(work, "del a\rdel b\ndel c\r\ndel d\n\rdel e");
    EXPECT_EQ(run.outcome.errors, "");
    EXPECT_EQ(run.after, Entries{});
}

TEST(Batch, ReadsWindows1252)
{
    WorkFolder work;
    work.place({{"setup.exe", "package"}});
    const BatchRun run = runBatch(work, "REN setup.exe \"Caf\xE9 \x80.exe\"\r\n");
    EXPECT_EQ(run.outcome.exitCode, 0);
    // The two high bytes of the batch reach the file name as multi-byte UTF-8 sequences.
    EXPECT_EQ(run.after, (Entries{{"Caf\xC3\xA9 \xE2\x82\xAC.exe", "package"}}));
}

TEST(Batch, RunsOnlyTheCommandsOfTheInterpreterAndPrograms)
{
    const TempFolder emptyFolder;
    // With PATH naming only an empty folder, no program called echo can be found, so echo is
    // reported as unknown. The batch still goes on, and the del runs.
    const ScopedVariable searchPath("PATH", emptyFolder.path());
    WorkFolder work;
    work.place({{"a.txt", "a"}});
    const BatchRun run = runBatch(work, "echo off\r\ndel a.txt\r\n");
    EXPECT_EQ(run.outcome.errors,
              "'echo' is not recognized as an internal or external command,\noperable program or batch file.\n");
    EXPECT_EQ(run.after, Entries{});
}

// batchPath is where the file is written. arguments may spell it in another case and with
// backslashes, as "PLAIN\build.cmd" does for "plain/Build.Cmd".
struct CommandLineCase {
    std::string name;
    std::string batchPath;
    std::vector<std::string> arguments;  // cmd's arguments after /c
};

// Gives gtest the case's name to print in place of the struct's bytes.
void PrintTo(const CommandLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

// Every form runs the batch to its end before the interpreter returns.
TEST_P(CommandLine, RunsTheBatch)
{
    WorkFolder work;
    work.place({{"a.txt", "a"}});
    const BatchRun run = runBatch(work, "copy a.txt b.txt\r\n", GetParam().arguments, GetParam().batchPath);
    EXPECT_EQ(run.outcome.exitCode, 0);
    EXPECT_EQ(run.outcome.errors, "");
    EXPECT_EQ(run.after.count("b.txt"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLine,
    testing::Values(CommandLineCase{"StartWithAnEmptyTitle", batchPath, {"start", "", "batch folder/build.bat"}},
                    CommandLineCase{"StartWithATitle", batchPath, {"START", R"("Build" "BATCH FOLDER\build.bat")"}},
                    CommandLineCase{"StartWithoutATitle", "plain/Build.Cmd", {"start", R"(PLAIN\build.cmd)"}},
                    CommandLineCase{"TheBatchAlone", batchPath, {"batch folder/build.bat"}}),
    cmd_testing::caseName);

TEST(CommandLine, StartTakesAFirstQuotedWordAsTheTitle)
{
    WorkFolder work;
    work.place({{"a.txt", "a"}});
    // The path holds a blank, so it reaches start as a quoted word and is taken as the title.
    // Nothing is left to start, the batch never runs, and a.txt stays.
    const BatchRun run = runBatch(work, "del a.txt\r\n", {"start", batchPath});
    EXPECT_EQ(run.outcome.exitCode, 1);
    EXPECT_EQ(run.outcome.errors, "There is no command to start: a first quoted word is the window title.\n");
    EXPECT_EQ(run.after.count("a.txt"), 1u);
}

TEST(CommandLine, RunsOneCommandOrReportsAMissingBatch)
{
    WorkFolder work;
    work.place({{"a.txt", "a"}});
    // The batch written here is empty and is never run; the copy runs as the one command of the
    // command line.
    EXPECT_EQ(runBatch(work, "", {"copy", "a.txt", "b.txt"}).after.count("b.txt"), 1u);
    const BatchRun missing = runBatch(work, "", {"start", "missing.bat"});
    // A name that is found nowhere gives 9009 together with the not-recognized message.
    EXPECT_EQ(missing.outcome.exitCode, 9009);
    EXPECT_EQ(missing.outcome.errors,
              "'missing.bat' is not recognized as an internal or external command,\noperable program or batch file.\n");
}

}  // namespace
