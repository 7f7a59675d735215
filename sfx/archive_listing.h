#pragma once
// What a package's archive holds, read from its headers alone.
#include <cstdint>
#include <map>
#include <string>

namespace sfx {

class PackageFile;

// The plain files of the archive that starts at offset in the file, by their path inside it as
// the extraction takes it apart (components joined with "/"), each with its size. Throws
// PackageError when the archive cannot be read to its last entry.
std::map<std::string, std::uint64_t> archivedFiles(const PackageFile& file, std::uint64_t offset);

}  // namespace sfx
