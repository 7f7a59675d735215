#pragma once
// Uninstalling a swapped car from the game folder: which of its files go, and deleting them.
#include <cstdint>
#include <string>
#include <vector>

namespace workbench {

// The byte size of the named file; 0 when no file of that name exists (a folder counts as none).
std::int64_t GetFileSizeByName(const std::string& path);

// Deletes the files of the car swapped onto the stock car whose index the ID (a car list row's
// ID text) names, without a question and without putting back any backup:
// - its maps list file, and the maps files that file names unless another stock car's model
//   file 1 in "models" has the same byte size as the car's own (taken as the same car, which
//   still needs them); a name that another row's maps list file (otherRowIds: the IDs of the
//   other car list rows) still names is kept too, as is a name holding "\", "/" or ":";
// - its two model files.
// An ID that names no stock car 0..207 loses only its maps list file. Everything is read before
// anything is deleted: a maps list file that cannot be read (platform::FileOpenError) or an ID
// that is no number (platform::ConvertError) leaves every file in place.
void uninstallCar(const std::string& gameFolder, const std::string& id, const std::vector<std::string>& otherRowIds);

}  // namespace workbench
