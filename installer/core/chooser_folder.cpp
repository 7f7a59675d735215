/*
 * Describes the chooser's position as a root plus the folder names below it, and turns that into
 * the field's text and the indented list rows. folderListRows lists the root and each folder down
 * to the current one as open rows, then its sub-folders. folderOfRow maps a clicked row of that
 * list back to a folder, so it must get the same folder the rows were built from.
 */
#include "installer/core/chooser_folder.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>

namespace installer {
namespace {

constexpr const char* kHostRoot = "/";

std::string driveRoot(char letter)
{
    return std::string(1, letter) + ":\\";
}

}  // namespace

std::vector<std::string> chooserDrives()
{
    const std::vector<char> letters = platform::wineDrives();
    // With no Wine drives the chooser walks the host's own tree from "/".
    if (letters.empty())
        return {kHostRoot};
    std::vector<std::string> roots;
    for (const char letter : letters)
        roots.push_back(driveRoot(letter));
    return roots;
}

ChooserFolder chooserStartFolder()
{
    const std::vector<std::string> drives = chooserDrives();
    const bool hasDriveC = std::find(drives.begin(), drives.end(), driveRoot('C')) != drives.end();
    // chooserDrives never returns an empty list, so front() always has a drive to give.
    return {hasDriveC ? driveRoot('C') : drives.front(), {}};
}

char closingSeparatorOf(const ChooserFolder& folder)
{
    return folder.root == kHostRoot ? '/' : '\\';
}

std::string folderText(const ChooserFolder& folder)
{
    std::string text = folder.root;
    for (std::size_t i = 0; i < folder.names.size(); ++i)
        text += (i == 0 ? "" : std::string(1, closingSeparatorOf(folder))) + folder.names[i];
    return text;
}

std::vector<FolderListRow> folderListRows(const ChooserFolder& folder)
{
    std::vector<FolderListRow> rows = {{folder.root, 0, true}};
    int depth = 0;
    // Each open row is one level deeper than the row above it, so a row's depth equals the number
    // of names down to it.
    for (const std::string& name : folder.names)
        rows.push_back({name, ++depth, true});
    for (std::string& name : platform::listFolders(folderText(folder)))
        if (name.find('\\') == std::string::npos)  // a drive path would take it for two folders
            rows.push_back({std::move(name), depth + 1, false});
    return rows;
}

ChooserFolder folderOfRow(const ChooserFolder& folder, const std::vector<FolderListRow>& rows, int row)
{
    ChooserFolder opened = folder;
    // A row outside the list leaves the folder as it was.
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return opened;
    if (rows[row].open)
        opened.names.resize(static_cast<std::size_t>(rows[row].depth));
    else
        opened.names.push_back(rows[row].caption);
    return opened;
}

}  // namespace installer
