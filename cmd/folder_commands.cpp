/*
 * Implements cd and rmdir. rmdir hands each operand to removeFolder through forEveryOperand, so
 * one folder that fails does not stop the rest. removeFolder checks that the folder exists, that
 * it is a folder and that it is not a root before it removes anything.
 */
#include "cmd/commands.h"

#include "platform/paths.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace cmd {
namespace {

int removeFolder(const Word& name, bool wholeTree, bool quiet, Console& console)
{
    const std::string folder = entryPathOf(name.text);
    std::error_code error;
    // fs::status follows a link, so a link to a folder passes the folder check below; the
    // error_code form keeps a failed lookup from throwing.
    const fs::file_status status = fs::status(folder, error);
    if (folder.empty() || !fs::exists(status))
        return console.fail(message::fileNotFound);
    if (!fs::is_directory(status))
        return console.fail("The directory name is invalid.");
    if (platform::isHostOrDriveRoot(folder))
        return console.fail(message::accessDenied);
    if (!wholeTree) {
        // A link to a folder goes, the folder it leads to stays.
        if (!fs::remove(folder, error))
            return console.fail(error == std::errc::directory_not_empty ? "The directory is not empty."
                                                                        : message::accessDenied);
        return 0;
    }
    // Any answer other than Y leaves the tree in place and still returns 0.
    if (!quiet && !console.confirm(name.text + ", Are you sure (Y/N)? "))
        return 0;
    // remove_all takes a link as the link and never follows it.
    fs::remove_all(folder, error);
    return error ? console.fail(message::accessDenied) : 0;
}

}  // namespace

int changeFolder(const Arguments& arguments, Console& console)
{
    if (arguments.operands.size() != 1)
        return console.fail(message::syntaxIncorrect);
    const std::string folder = platform::hostPath(arguments.operands[0].text);
    // chdir changes the process's current folder, which later relative paths depend on, as do
    // outside programs, since they are started in ".".
    if (folder.empty() || ::chdir(folder.c_str()) != 0)
        return console.fail(message::pathNotFound);
    return 0;
}

int removeFolders(const Arguments& arguments, Console& console)
{
    return forEveryOperand(arguments, console, [&](const Word& name) {
        return removeFolder(name, arguments.has('s'), arguments.has('q'), console);
    });
}

}  // namespace cmd
