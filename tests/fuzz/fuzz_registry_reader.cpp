// system.reg reading over any content. The first byte picks the key and value to look up.
#include "platform/registry.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Lookup {
    const char* key;
    const char* value;
};

constexpr Lookup lookups[] = {
    {"Software\\Illusion Softworks\\Mafia", "idir"},
    {"software\\illusion softworks\\mafia", "IDIR"},
    {"Software\\Wine", "Version"},
    {"System\\CurrentControlSet", ""},
    {"", ""},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Lookup& lookup = lookups[data[0] % std::size(lookups)];
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    platform::readRegistryValueFrom(content, lookup.key, lookup.value);
    return 0;
}
