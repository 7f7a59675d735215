/*
 * Keeps PairedFile rows in which name and path change together, except through rename, which
 * alters the name alone. names() and paths() each copy one field of every row through a member
 * pointer, so both lists come out in the same row order.
 */
#include "workbench/core/paired_file_list.h"

#include "platform/paths.h"

#include <utility>

namespace workbench {

void PairedFileList::append(const std::string& path)
{
    rows_.push_back({platform::fileNameOf(path), path});
}

void PairedFileList::remove(int row)
{
    // row must index an existing row; the rows after it move up by one.
    rows_.erase(rows_.begin() + row);
}

void PairedFileList::changePath(int row, const std::string& path)
{
    rows_[row] = {platform::fileNameOf(path), path};
}

void PairedFileList::rename(int row, const std::string& name)
{
    rows_[row].name = name;
}

void PairedFileList::exchangeWithFirst(int row)
{
    // Row 0 itself leaves the list unchanged.
    std::swap(rows_[0], rows_[row]);
}

std::vector<std::string> PairedFileList::names() const
{
    return column(&PairedFile::name);
}

std::vector<std::string> PairedFileList::paths() const
{
    return column(&PairedFile::path);
}

// The member pointer lets names() and paths() share one loop.
std::vector<std::string> PairedFileList::column(std::string PairedFile::*field) const
{
    std::vector<std::string> texts;
    texts.reserve(rows_.size());
    for (const PairedFile& row : rows_)
        texts.push_back(row.*field);
    return texts;
}

}  // namespace workbench
