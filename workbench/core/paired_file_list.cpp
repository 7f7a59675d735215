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
    std::swap(rows_[0], rows_[row]);
}

std::vector<std::string> PairedFileList::names() const
{
    std::vector<std::string> names;
    names.reserve(rows_.size());
    for (const PairedFile& row : rows_)
        names.push_back(row.name);
    return names;
}

}  // namespace workbench
