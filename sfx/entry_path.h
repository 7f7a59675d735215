#pragma once
// The names that an archive gives its entries, taken as paths inside the extraction folder.
#include <string>
#include <string_view>
#include <vector>

namespace sfx {

// The folder names and the file name of a relative path, "/" and "\" both separating them;
// empty and "." components are dropped. Throws PackageError for one that is empty, absolute (a
// leading separator or a drive "X:") or holds a ".." component, naming it as what it is ("the
// entry", "the link target").
std::vector<std::string> entryPathComponents(std::string_view path, std::string_view what = "the entry");

// Where a link at linkPath with the given target points, worked out on the names alone: the
// components of the target inside the extraction folder, and each folder that a ".." of the
// target steps out of (which must be a real folder, not a link, for the names to tell the truth).
struct LinkDestination {
    std::vector<std::string> components;
    std::vector<std::vector<std::string>> foldersSteppedOutOf;
};

// Throws PackageError for an absolute target and one whose ".." steps lead out of the folder.
LinkDestination linkDestination(const std::vector<std::string>& linkPath, std::string_view target);

// The components joined with "/".
std::string joinedPath(const std::vector<std::string>& components);

}  // namespace sfx
