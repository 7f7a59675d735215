#pragma once
// The parts joined behind the self-extractor's own image: the configuration, then the archive.
#include <cstdint>
#include <string>
#include <string_view>

namespace sfx {

class PackageFile;

constexpr std::string_view kConfigurationStart = ";!@Install@!UTF-8!";
constexpr std::string_view kConfigurationEnd = ";!@InstallEnd@!";

struct PackageLayout {
    std::string configuration;  // the text between the two markers
    std::uint64_t archiveOffset = 0;
};

// Reads the parts that follow the program image: right behind it (after an optional UTF-8 byte
// order mark and blank lines) the configuration from kConfigurationStart to kConfigurationEnd,
// then, after the rest of that line, a 7z archive. Throws PackageError when a part is missing or
// the configuration does not end.
PackageLayout readPackageLayout(const PackageFile& file);

}  // namespace sfx
