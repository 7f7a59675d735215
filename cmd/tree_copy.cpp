#include "cmd/commands.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>
#include <filesystem>
#include <optional>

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

    // The entry in target that name stands for, matched without regard to case. A link found
    // there is removed, so that the copy replaces it instead of writing where it leads.
    std::optional<std::string> entryIn(const std::string& targetFolder, const std::string& name)
    {
        const std::string entry = platform::hostPath(targetFolder + '/' + name);
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(entry, error)) && !fs::remove(entry, error)) {
            console.fail("File creation error - " + shownPathOf(entry));
            return std::nullopt;
        }
        return entry;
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
            const std::string from = entry.path().string();
            const bool isFolder = entry.is_directory() && !entry.is_symlink();
            if (isFolder ? !wholeTree : !entry.is_regular_file())
                continue;  // without /e only the files; a link to a folder is not followed
            const std::optional<std::string> to = entryIn(target, name);
            if (!to)
                return false;
            if (isFolder ? !(makeFolder(*to) && copyFolder(from, *to)) : !copyFile(from, *to))
                return false;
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
    const auto copyInto = [&]() {
        if (fs::is_directory(sourceStatus))
            return copy.copyFolder(source, target);
        const std::optional<std::string> to = copy.entryIn(target, fs::path(source).filename().string());
        return to && copy.copyFile(source, *to);
    };
    const bool copied = copy.makeFolder(target) && copyInto();
    console.say(std::to_string(copy.filesCopied) + " File(s) copied");
    return copied ? 0 : writeError;
}

}  // namespace cmd
