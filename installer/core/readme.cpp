#include "installer/core/readme.h"

#include "platform/atomic_write.h"
#include "platform/ini_file.h"

namespace installer {

std::vector<std::string> readmeLines(const std::string& readmeContent, const std::string& section)
{
    std::vector<std::string> lines;
    for (int key = 1; key <= kReadmeKeyCount; ++key) {
        std::string value = platform::readIniStringFrom(readmeContent, section, std::to_string(key));
        if (!value.empty())
            lines.push_back(std::move(value));
    }
    return lines;
}

std::vector<std::string> readReadme(const std::string& path, const std::string& section)
{
    return readmeLines(platform::readFileContents(path), section);
}

}  // namespace installer
