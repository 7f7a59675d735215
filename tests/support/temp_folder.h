#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test.
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with its closing "/".
    const std::string& path() const { return path_; }

    // Writes a file below the folder (relative path with "/"), creating its folders.
    void writeFile(const std::string& relativePath, const std::string& bytes) const;
    // The bytes of a file below the folder; throws when it is missing.
    std::string readFile(const std::string& relativePath) const;
    bool exists(const std::string& relativePath) const;
    // The names in a folder below this one ("" for this one itself), sorted by their bytes.
    std::vector<std::string> namesIn(const std::string& relativeFolder) const;

    // Every entry below the folder, hidden ones too, by relative path with "/": a folder's
    // name with a closing "/" and a link's name map to "", a file's name to its content.
    std::map<std::string, std::string> entries() const;

private:
    std::string path_;
};

}  // namespace testing_support
