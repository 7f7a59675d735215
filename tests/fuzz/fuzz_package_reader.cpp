// The readers of a package's setup.ini and readme.txt over any content. The first byte picks the
// file and, for the readme, the language section.
#include "installer/core/readme.h"
#include "installer/core/setup_ini.h"
#include "platform/codepage.h"
#include "platform/text_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr const char* sections[] = {"deutsch", "english", "cesky", "francais"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t pick = data[0] % (std::size(sections) + 1);
    if (pick == std::size(sections))
        installer::parseSetupIni(platform::splitLines(platform::cp1252ToUtf8(content)));
    else
        installer::readmeLines(content, sections[pick]);
    return 0;
}
