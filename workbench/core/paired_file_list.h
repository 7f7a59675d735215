#pragma once
// The rows of a paired list: a visible list of names over a hidden list of full paths, kept in
// step row for row. Every operation acts on one row of both.
#include <string>
#include <vector>

namespace workbench {

struct PairedFile {
    std::string name;  // what the visible list shows: the file name, or a name the user gave
    std::string path;  // the full path
};

class PairedFileList {
public:
    // Appends a row named after the file name of the path.
    void append(const std::string& path);
    void remove(int row);
    // The row takes the new path and its file name.
    void changePath(int row, const std::string& path);
    // The row takes a name of the user's; its path stays.
    void rename(int row, const std::string& name);
    // The row and row 0 exchange their places.
    void exchangeWithFirst(int row);
    void clear() { rows_.clear(); }

    const std::vector<PairedFile>& rows() const { return rows_; }
    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    std::vector<std::string> names() const;
    std::vector<std::string> paths() const;

private:
    std::vector<std::string> column(std::string PairedFile::*field) const;

    std::vector<PairedFile> rows_;
};

}  // namespace workbench
