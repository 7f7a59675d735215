/*
 * Starts a program from a command line and collects what it writes. The line is split into words,
 * and the first word is resolved against this program's folder. platform::runCaptured then runs
 * it, and its two output texts are split into lines only when it started.
 */
#include "workbench/core/run_and_capture.h"

#include "platform/command_words.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text_file.h"

namespace workbench {
namespace {

// The programs built with the workbench lie beside its own file.
std::string programToStart(const std::string& name)
{
    // A name holding '/' is used as given; a backslash does not count here.
    if (name.find('/') != std::string::npos)
        return name;
    const std::string beside = platform::executableFolder() + name;
    // Otherwise the bare name is left for the PATH search.
    return platform::fileExists(beside) ? beside : name;
}

}  // namespace

bool RunAndCapture(const std::string& commandLine, std::vector<std::string>& output, std::vector<std::string>& errors,
                   std::span<const int> handedOn)
{
    std::vector<std::string> words;
    for (const platform::Word& word : platform::splitWords(commandLine))
        words.push_back(word.text);
    // An empty or blank command line counts as not started and leaves both lists untouched.
    if (words.empty())
        return false;
    words.front() = programToStart(words.front());
    const platform::ProcessOutput run = platform::runCaptured(words, handedOn);
    if (!run.started)
        return false;
    // The lists are replaced, not appended to.
    output = platform::splitLines(run.standardOutput);
    errors = platform::splitLines(run.standardError);
    return true;
}

}  // namespace workbench
