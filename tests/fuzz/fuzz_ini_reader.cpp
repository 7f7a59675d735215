// Ini file reading over any content. The first byte picks the section and key to look up.
#include "platform/ini_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Lookup {
    const char* section;
    const char* key;
};

constexpr Lookup lookups[] = {
    {"7zip", "path"},
    {"language", "lang"},
    {"deutsch", "1"},
    {"fran\u00E7ais", "100"},
    {"", ""},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Lookup& lookup = lookups[data[0] % std::size(lookups)];
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    platform::readIniStringFrom(content, lookup.section, lookup.key);
    return 0;
}
