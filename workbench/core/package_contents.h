#pragma once
// The files of a package tree as the package's archive holds them: each by its path in the
// archive ("newcar/" and its path in the tree, "/" between the names) with its size.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace workbench {

using PackageFiles = std::map<std::string, std::uint64_t>;

// The files in the game folder's staging folder "tmpcreate", which the batch packs as "newcar".
PackageFiles stagedPackageFiles(const std::string& gameFolder);

// The files of the archive that starts at archiveOffset in the package; nullopt when the package
// or its archive cannot be read to the last entry.
std::optional<PackageFiles> archivedPackageFiles(const std::string& package, std::uint64_t archiveOffset);

}  // namespace workbench
