/*
 * Finds and starts a host program for a command word that the interpreter does not know.
 * findProgram resolves the name to an absolute path. runOutsideProgram then builds the argument
 * list with backslashes turned into slashes, flushes the console so that earlier messages come
 * first, and waits for the program's exit code.
 */
#include "cmd/outside_program.h"

#include "platform/paths.h"
#include "platform/process.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cmd {
namespace {

std::optional<std::string> executableAt(const std::string& programPath)
{
    const std::string file = platform::hostPath(programPath);
    struct stat info;
    // Only an existing plain file that this process may execute qualifies; stat follows links, so
    // a link to such a file counts.
    if (file.empty() || ::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || ::access(file.c_str(), X_OK) != 0)
        return std::nullopt;
    return std::filesystem::absolute(file).lexically_normal().string();
}

// The program file that a command word names, as an absolute host path.
std::optional<std::string> findProgram(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    // A separator or a drive colon makes the name a path, which is checked as given and never
    // searched for.
    if (name.find_first_of("\\/:") != std::string::npos)
        return executableAt(name);
    std::vector<std::string> folders = platform::searchPathFolders();
    folders.insert(folders.begin(), ".");  // the current folder comes first, as on Windows
    for (const std::string& folder : folders) {
        // For example, "tool" is tried first as "./tool", then in each PATH folder in turn, and
        // the first match wins.
        if (std::optional<std::string> program = executableAt(folder + '/' + name))
            return program;
    }
    return std::nullopt;
}

}  // namespace

int runOutsideProgram(std::span<const Word> words, Console& console)
{
    const std::optional<std::string> program = findProgram(words[0].text);
    if (!program)
        return reportNotRecognized(words[0].text, console);
    std::vector<std::string> argv = {*program};
    for (const Word& word : words.subspan(1)) {
        // Programs of this host take a backslash as part of a name.
        std::string argument = word.text;
        std::replace(argument.begin(), argument.end(), '\\', '/');
        argv.push_back(std::move(argument));
    }
    console.flush();
    const std::optional<int> exitCode = platform::runAndWait(argv, ".");
    // When runAndWait gives no exit code, the command fails with exit code 1.
    return exitCode ? *exitCode : console.fail("The system cannot execute the specified program.");
}

int reportNotRecognized(const std::string& name, Console& console)
{
    return console.fail("'" + name + "' is not recognized as an internal or external command,\n"
                                     "operable program or batch file.",
                        notRecognizedExitCode);
}

}  // namespace cmd
