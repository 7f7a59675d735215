#pragma once
#include <cstdint>
#include <string>

namespace sfx {

class PackageFile;
class StopSignals;

// Extracts the 7z archive that starts at offset in the file into folder (a host path): files
// with their permission bits (the owner may always read and write them), folders, and links
// that stay inside the folder. Throws PackageError at the first entry that would land outside
// the folder, write through a link or over an earlier entry, or that is neither a file, a
// folder nor a symbolic link, and when the archive is damaged or truncated; throws Stopped
// between two blocks of data once a stop signal came. What was written until then stays for
// the caller to remove.
void extractArchive(const PackageFile& file, std::uint64_t offset, const std::string& folder, const StopSignals& stops);

}  // namespace sfx
