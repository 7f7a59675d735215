#include "cmd/commands.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace cmd {
namespace {

// xcopy's exit codes.
constexpr int initialisationError = 4;
constexpr int writeError = 5;

struct TreeCopy {
    Console& console;
    bool wholeTree;
    int filesCopied = 0;

    // The entry in target that name stands for, matched without regard to case.
    static std::string entryIn(const std::string& targetFolder, const std::string& name)
    {
        return platform::hostPath(targetFolder + '/' + name);
    }

    bool copyFile(const std::string& source, const std::string& target)
    {
        if (!platform::copyFile(source, target)) {
            console.fail("File creation error - " + shownPathOf(target));
            return false;
        }
        ++filesCopied;
        return true;
    }

    bool copyFolder(const std::string& source, const std::string& target)
    {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
            const std::string name = entry.path().filename().string();
            // Wine shows a name with a leading "." as hidden, and xcopy leaves hidden files out.
            if (name.front() == '.')
                continue;
            const std::string from = entry.path().string();
            const std::string to = entryIn(target, name);
            if (entry.is_directory() && !entry.is_symlink()) {
                if (!wholeTree)
                    continue;
                if (!makeFolder(to) || !copyFolder(from, to))
                    return false;
            } else if (entry.is_regular_file() && !copyFile(from, to)) {
                return false;
            }
        }
        if (error)
            console.fail(message::accessDenied);
        return !error;
    }

    bool makeFolder(const std::string& folder)
    {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error || !fs::is_directory(folder)) {
            console.fail("Unable to create directory - " + shownPathOf(folder));
            return false;
        }
        return true;
    }
};

// Whether folder is outer or lies below it, links resolved.
bool liesInside(const std::string& folder, const std::string& outer)
{
    std::error_code innerError, outerError;
    const fs::path inner = fs::weakly_canonical(folder, innerError);
    const fs::path container = fs::weakly_canonical(outer, outerError);
    return !innerError && !outerError &&
           std::mismatch(container.begin(), container.end(), inner.begin(), inner.end()).first == container.end();
}

}  // namespace

int copyTree(const Arguments& arguments, Console& console)
{
    if (arguments.operands.size() != 2)
        return console.fail("Invalid number of parameters", initialisationError);
    const std::string& sourceName = arguments.operands[0].text;
    const std::string source = entryPathOf(sourceName);
    // The target is always a folder here: there is no console to ask whether a name without
    // a closing "\" means a file.
    const std::string target = entryPathOf(arguments.operands[1].text);
    std::error_code error;
    const fs::file_status sourceStatus = fs::status(source, error);
    if (source.empty() || !fs::exists(sourceStatus)) {
        console.fail("File not found - " + sourceName);
        console.say("0 File(s) copied");
        return initialisationError;
    }
    if (target.empty())
        return console.fail("Invalid drive - " + arguments.operands[1].text, initialisationError);
    if (fs::is_directory(sourceStatus) && liesInside(target, source))
        return console.fail("Cannot perform a cyclic copy", initialisationError);

    TreeCopy copy{console, arguments.has('e')};
    const bool copied = copy.makeFolder(target) &&
                        (fs::is_directory(sourceStatus)
                             ? copy.copyFolder(source, target)
                             : copy.copyFile(source, TreeCopy::entryIn(target, fs::path(source).filename().string())));
    console.say(std::to_string(copy.filesCopied) + " File(s) copied");
    return copied ? 0 : writeError;
}

}  // namespace cmd
