/*
 * Turns a RunProgram command line into the argument vector run inside the extraction folder:
 * commandWords splits it first, then programArguments makes the first word a host path under the
 * folder and puts the folder in for "%%T" in the others, so a folder path with blanks never splits
 * a word.
 */
#include "sfx/run_command.h"

#include "platform/paths.h"
#include "sfx/entry_path.h"
#include "sfx/package_error.h"

namespace sfx {
namespace {

constexpr std::string_view kFolderVariable = "%%T";

std::string withFolder(std::string word, std::string_view folder)
{
    // The search resumes after the inserted text, so a "%%T" inside the folder path is not
    // replaced again; "a%%Tb%%T" with folder "/f" gives "a/fb/f".
    for (std::size_t at = word.find(kFolderVariable); at != std::string::npos;
         at = word.find(kFolderVariable, at + folder.size()))
        word.replace(at, kFolderVariable.size(), folder);
    return word;
}

}  // namespace

std::vector<std::string> commandWords(std::string_view commandLine)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : commandLine) {
        if (c == '"') {
            // A quote toggles quoting and starts a word even when nothing follows, so "" yields
            // one empty word and ab"c d"e yields "abc de"; an unclosed quote runs to the end of
            // the line.
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::vector<std::string> programArguments(std::string_view runProgram, const std::string& folder)
{
    std::vector<std::string> words = commandWords(runProgram);
    if (words.empty())
        throw PackageError("its configuration gives an empty program to run");
    // "%%T" becomes "." here, so the path check sees a path relative to the folder rather than the
    // folder's absolute path, which it would refuse.
    const std::string program = joinedPath(entryPathComponents(withFolder(words[0], "."), "the program to run"));
    // Letter case is matched as the archive's Windows origin expects.
    words[0] = platform::hostPath(folder + "/" + program);
    for (std::size_t i = 1; i < words.size(); ++i)
        words[i] = withFolder(std::move(words[i]), folder);
    return words;
}

}  // namespace sfx
