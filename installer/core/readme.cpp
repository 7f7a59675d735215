/*
 * Reads one language section of the readme, from text in memory or from a file. Both entry points
 * pass their line source to one template. It asks an IniSectionReader for keys "1" to
 * kReadmeKeyCount and keeps the non-empty values.
 */
#include "installer/core/readme.h"

#include "platform/file_line_reader.h"
#include "platform/ini_file.h"
#include "platform/line_reader.h"

namespace installer {
namespace {

// All keys are read in one pass over the lines, however many lines the file has.
template <class Lines>
std::vector<std::string> sectionLines(Lines& lines, const std::string& section)
{
    std::vector<std::string> keys;
    // The keys are the decimal strings "1" to "100", built once per call.
    for (int key = 1; key <= kReadmeKeyCount; ++key)
        keys.push_back(std::to_string(key));
    platform::IniSectionReader reader(section, keys);
    reader.takeAll(lines);
    std::vector<std::string> shown;
    // Empty values are skipped, so a missing key in the middle leaves no blank line and no gap in
    // the result.
    for (const std::string& value : reader.values())
        if (!value.empty())
            shown.push_back(value);
    return shown;
}

}  // namespace

std::vector<std::string> readmeLines(const std::string& readmeContent, const std::string& section)
{
    platform::LineReader lines(readmeContent);
    return sectionLines(lines, section);
}

std::vector<std::string> readReadme(const std::string& path, const std::string& section)
{
    platform::FileLineReader lines(path);
    return sectionLines(lines, section);
}

}  // namespace installer
