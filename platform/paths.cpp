#include "platform/paths.h"

#include "platform/ascii.h"
#include "platform/folder_names.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool nameExists(const std::string& hostPath)
{
    struct stat info;
    return ::lstat(hostPath.c_str(), &info) == 0;
}

// The names of a path's components, "." and ".." collapsed as Windows collapses them: by the
// names alone, never above the root. A relative path (rooted is false) keeps a leading "..".
std::vector<std::string> componentsOf(std::string_view path, bool rooted)
{
    std::vector<std::string> names;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
        const std::string_view name = path.substr(start, end - start);
        start = end + 1;
        if (name.empty() || name == ".")
            continue;
        if (name != "..")
            names.emplace_back(name);
        else if (!names.empty() && names.back() != "..")
            names.pop_back();
        else if (!rooted)
            names.emplace_back(name);
    }
    return names;
}

// root is "", "/" or a folder ending in "/".
std::string pathOf(const std::string& root, const std::vector<std::string>& names, bool closingSeparator)
{
    std::string path = root;
    for (const std::string& name : names)
        path += name + '/';
    if (!names.empty() && !closingSeparator)
        path.pop_back();
    return path;
}

bool isExecutableFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program file that a shell would start for a name without "/"; the name itself when
// PATH holds none.
std::string searchPath(const std::string& name)
{
    for (const std::string& folder : searchPathFolders()) {
        const std::string candidate = folder + "/" + name;
        if (isExecutableFile(candidate))
            return candidate;
    }
    return name;
}

// The prefix's link of a drive letter, in either case: "<prefix>/dosdevices/c:".
std::string driveLink(char letter)
{
    return winePrefix() + "/dosdevices/" + asciiLower(letter) + ":";
}

}  // namespace

std::vector<std::string> searchPathFolders()
{
    std::vector<std::string> folders;
    const char* searchList = std::getenv("PATH");
    for (std::string_view rest = searchList ? searchList : ""; !rest.empty();) {
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        folders.emplace_back(colon == 0 ? std::string_view(".") : rest.substr(0, colon));
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return folders;
}

std::string winePrefix()
{
    const char* configured = std::getenv("WINEPREFIX");
    const char* home = std::getenv("HOME");
    std::string prefix = configured && *configured ? configured : std::string(home ? home : "") + "/.wine";
    while (prefix.size() > 1 && prefix.back() == '/')
        prefix.pop_back();
    return prefix;
}

std::string hostPath(const std::string& programPath)
{
    std::string root;
    std::string_view rest = programPath;
    if (rest.size() >= 2 && isAsciiLetter(rest[0]) && rest[1] == ':') {
        const std::string drive = driveLink(rest[0]);
        if (!nameExists(drive))
            return {};
        root = drive + "/";
        rest.remove_prefix(2);
    } else if (!rest.empty() && isSeparator(rest[0])) {
        root = "/";
    }
    std::vector<std::string> names = componentsOf(rest, !root.empty());
    const bool closingSeparator = !rest.empty() && isSeparator(rest.back());

    // An exact name costs one lstat; folders are read only for a name missing in its case.
    const std::string exact = pathOf(root, names, closingSeparator);
    if (names.empty() || nameExists(exact))
        return exact;

    // Mostly only the file name differs in case: one lstat of its folder as given then spares
    // the look-up of each folder above it.
    std::size_t start = 0;
    std::string folder = root;
    if (names.size() > 1) {
        std::string parent = pathOf(root, {names.begin(), names.end() - 1}, true);
        if (nameExists(parent)) {
            start = names.size() - 1;
            folder = std::move(parent);
        }
    }
    for (std::size_t i = start; i < names.size(); ++i) {
        std::string& name = names[i];
        if (!nameExists(folder + name)) {
            std::optional<std::string> twin = caseTwinIn(folder, name);
            if (!twin)
                break;  // this name and the rest are new and keep the case given
            name = std::move(*twin);
        }
        folder += name + '/';
    }
    return pathOf(root, names, closingSeparator);
}

std::string displayPath(const std::string& programPath)
{
    std::string shown = programPath;
    std::replace(shown.begin(), shown.end(), '\\', '/');
    return shown;
}

std::string fileNameOf(const std::string& programPath)
{
    const std::size_t separator = programPath.find_last_of("\\/");
    return separator == std::string::npos ? programPath : programPath.substr(separator + 1);
}

bool isBareFileName(const std::string& name)
{
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos;
}

std::vector<char> wineDrives()
{
    std::vector<char> drives;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        struct stat info;
        if (::stat(driveLink(letter).c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            drives.push_back(static_cast<char>(letter - 'a' + 'A'));
    }
    return drives;
}

bool isHostOrDriveRoot(const std::string& hostName)
{
    struct stat entry;
    if (hostName.empty() || ::lstat(hostName.c_str(), &entry) != 0)
        return false;
    const auto isEntry = [&entry](const struct stat& other) {
        return other.st_dev == entry.st_dev && other.st_ino == entry.st_ino;
    };
    struct stat root;
    if (::stat("/", &root) == 0 && isEntry(root))
        return true;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string drive = driveLink(letter);
        struct stat link, folder;
        if ((::lstat(drive.c_str(), &link) == 0 && isEntry(link)) ||
            (::stat(drive.c_str(), &folder) == 0 && isEntry(folder)))
            return true;
    }
    return false;
}

std::string programFolder(const std::string& argv0)
{
    std::string program = argv0.find('/') == std::string::npos ? searchPath(argv0) : argv0;
    if (program.empty())
        program = "./";  // names no file: the current folder stands in
    std::string folder = std::filesystem::absolute(program).lexically_normal().parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string executableFolder()
{
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::string("./") : program.parent_path().string() + '/';
}

}  // namespace platform
