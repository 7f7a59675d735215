#pragma once
#include <cstdint>

namespace sfx {

class PackageFile;

// Where the program image at the start of the file ends, as its own ELF headers give it: past
// the headers, the header tables and every section and segment that holds file bytes. Whatever
// follows was appended. Throws PackageError when the file does not start with an ELF image of
// this machine's kind, or its headers point past the file's end.
std::uint64_t elfImageEnd(const PackageFile& file);

}  // namespace sfx
