#include "cmd/commands.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace cmd {
namespace {

bool entryExists(const std::string& hostName, struct stat& info)
{
    return !hostName.empty() && ::lstat(hostName.c_str(), &info) == 0;
}

bool entryExists(const std::string& hostName)
{
    struct stat info;
    return entryExists(hostName, info);
}

// The sources of "a + b + c target": each source but the last followed by "+", then the
// target; empty when the words are not of that shape.
std::vector<std::string> joinedSourcesOf(const std::vector<Word>& operands)
{
    if (operands.size() < 2 || operands.size() % 2 != 0)
        return {};
    std::vector<std::string> sources;
    for (std::size_t i = 0; i + 1 < operands.size(); i += 2) {
        const bool lastSource = i + 2 == operands.size();  // the next word is the target
        if (isJoinSign(operands[i]) || isJoinSign(operands[i + 1]) == lastSource)
            return {};
        sources.push_back(operands[i].text);
    }
    return sources;
}

int deleteFile(const Word& name, Console& console)
{
    const std::string file = entryPathOf(name.text);
    if (!entryExists(file))
        return console.fail("Could Not Find " + (file.empty() ? name.text : shownPathOf(file)));
    return platform::deleteFile(file) ? 0 : console.fail(message::accessDenied);
}

// Renames across file systems as Windows moves across drives: a file is copied and then
// deleted; a folder cannot move there.
bool moveBetweenFileSystems(const std::string& source, const std::string& target)
{
    return fs::is_regular_file(fs::symlink_status(source)) && platform::copyFile(source, target) &&
           platform::deleteFile(source);
}

}  // namespace

int copyFiles(const Arguments& arguments, Console& console)
{
    const std::vector<std::string> sources = joinedSourcesOf(arguments.operands);
    if (sources.empty())
        return console.fail(message::syntaxIncorrect);
    // Without /b Windows joins text files up to their end-of-file mark, which is not done here.
    if (sources.size() > 1 && !arguments.has('b'))
        return console.fail("Only a binary join (copy /b) is supported.");
    const auto copyFailed = [&console](std::string_view message) {
        console.say("        0 file(s) copied.");
        return console.fail(message);
    };
    for (const std::string& source : sources) {
        if (!platform::fileExists(source))
            return copyFailed(message::fileNotFound);
    }
    if (!platform::joinFiles(sources, arguments.operands.back().text))
        return copyFailed(message::accessDenied);
    console.say("        1 file(s) copied.");
    return 0;
}

int deleteFiles(const Arguments& arguments, Console& console)
{
    return forEveryOperand(arguments, console, [&](const Word& name) { return deleteFile(name, console); });
}

int renameEntry(const Arguments& arguments, Console& console)
{
    if (arguments.operands.size() != 2)
        return console.fail(message::syntaxIncorrect);
    const std::string& newName = arguments.operands[1].text;
    // A new name places the entry in its own folder; a folder part would move it elsewhere.
    if (newName.empty() || newName.find_first_of("\\/:") != std::string::npos)
        return console.fail(message::syntaxIncorrect);
    const std::string source = entryPathOf(arguments.operands[0].text);
    struct stat sourceInfo;
    if (!entryExists(source, sourceInfo))
        return console.fail(message::fileNotFound);

    const std::string folder = fs::path(source).parent_path().string();
    const std::string target = folder.empty() ? newName : folder + '/' + newName;
    // A name taken in any letter case is taken, unless by the entry itself (a change of case).
    struct stat takenInfo;
    if (entryExists(platform::hostPath(target), takenInfo) &&
        (takenInfo.st_dev != sourceInfo.st_dev || takenInfo.st_ino != sourceInfo.st_ino))
        return console.fail("A duplicate file name exists, or the file cannot be found.");
    return std::rename(source.c_str(), target.c_str()) == 0 ? 0 : console.fail(message::accessDenied);
}

int moveEntry(const Arguments& arguments, Console& console)
{
    if (arguments.operands.size() != 2)
        return console.fail(message::syntaxIncorrect);
    const std::string source = entryPathOf(arguments.operands[0].text);
    if (!entryExists(source))
        return console.fail(message::fileNotFound);

    const std::string& targetName = arguments.operands[1].text;
    std::string target = entryPathOf(targetName);
    if (fs::is_directory(target))
        target = platform::hostPath(target + '/' + fs::path(source).filename().string());
    else if (target.empty() || endsInSeparator(targetName))
        return console.fail(message::pathNotFound);

    const bool isFolder = fs::is_directory(fs::symlink_status(source));
    std::error_code error;
    fs::rename(source, target, error);
    if (error && !(error == std::errc::cross_device_link && moveBetweenFileSystems(source, target)))
        return console.fail(error == std::errc::no_such_file_or_directory ? message::pathNotFound
                                                                          : message::accessDenied);
    console.say(isFolder ? "        1 dir(s) moved." : "        1 file(s) moved.");
    return 0;
}

}  // namespace cmd
