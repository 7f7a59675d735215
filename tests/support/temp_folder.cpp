/*
 * Creates a uniquely named folder below the system's temporary folder and removes it with all its
 * contents on destruction. Every path the methods take is relative to it and joined to path_,
 * which ends in "/". Files can be written, read, listed by name, or gathered in a single map of
 * relative path to content.
 */
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace testing_support {

TempFolder::TempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "tolvane-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in the string's own buffer, so pattern then holds the
    // folder's real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern + "/";
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Errors are ignored so that the destructor never throws.
    fs::remove_all(path_, ignored);
}

void TempFolder::writeFile(const std::string& relativePath, const std::string& bytes) const
{
    const fs::path file = fs::path(path_) / relativePath;
    fs::create_directories(file.parent_path());
    // The file is truncated, so writing to an existing path replaces its whole content.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::string TempFolder::readFile(const std::string& relativePath) const
{
    std::ifstream in(fs::path(path_) / relativePath, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing file " + relativePath);
    // Reads the file byte for byte, without any line-ending translation.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TempFolder::namesIn(const std::string& relativeFolder) const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(path_) / relativeFolder))
        names.push_back(entry.path().filename().string());
    // Names are sorted by their bytes, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

bool TempFolder::exists(const std::string& relativePath) const
{
    return fs::exists(fs::path(path_) / relativePath);
}

std::map<std::string, std::string> TempFolder::entries() const
{
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
        const std::string name = fs::relative(entry.path(), path_).string();
        // The link test comes first because is_directory follows a link, and a link to a folder
        // would otherwise be listed as a folder.
        if (entry.is_symlink())
            found[name] = "";
        else if (entry.is_directory())
            found[name + "/"] = "";
        else
            found[name] = readFile(name);
    }
    return found;
}

}  // namespace testing_support
