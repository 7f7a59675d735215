#pragma once
// The folders that the folder chooser walks: those of the Wine prefix's drives, written as drive
// paths ("C:\\Games\\Mafia"), or, without a prefix, those of this host ("/home/player/mafia").
#include <string>
#include <vector>

namespace installer {

struct ChooserFolder {
    std::string root;                // a drive's root "C:\\", or the host root "/"
    std::vector<std::string> names;  // the folders from the root down to this one

    bool operator==(const ChooserFolder&) const = default;
};

// The roots of the chooser's drive list: the prefix's drives, or the host root alone.
std::vector<std::string> chooserDrives();

// Where the chooser starts: drive C: when there is one, else the first drive.
ChooserFolder chooserStartFolder();

// The folder as the chooser's field shows it: a root with its separator, any other folder
// without a closing one ("C:\\", "C:\\Games\\Mafia", "/", "/home").
std::string folderText(const ChooserFolder& folder);

// The separator that closes a folder of this kind of path: "\\" on a drive, "/" on the host.
char closingSeparatorOf(const ChooserFolder& folder);

struct FolderListRow {
    std::string caption;
    int depth = 0;      // the indent level, 0 for the root
    bool open = false;  // the root and the folders down to the shown one are open
};

// The folder list at the folder: the root and each folder down to it, then its sub-folders one
// level deeper (those whose names a drive path can hold).
std::vector<FolderListRow> folderListRows(const ChooserFolder& folder);

// The folder that opening a row of folderListRows(folder) shows.
ChooserFolder folderOfRow(const ChooserFolder& folder, const std::vector<FolderListRow>& rows, int row);

}  // namespace installer
