#include "installer/core/setup_ini.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <algorithm>

namespace installer {
namespace {

// The byte length of the UTF-8 character that starts at position; the lines are read from
// Windows-1252, so one character may take several bytes here.
std::size_t characterLengthAt(const std::string& text, std::size_t position)
{
    std::size_t end = position + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end - position;
}

// The text before the first comma (empty without one); text loses it, the comma and the one
// character after the comma.
std::string takeField(std::string& text)
{
    const std::size_t comma = text.find(',');
    const std::size_t nameEnd = comma == std::string::npos ? 0 : comma;
    std::string field = text.substr(0, nameEnd);
    // Without a comma the deletion still covers one character: the first of the text.
    std::size_t deleted = comma == std::string::npos ? 0 : comma + 1;
    if (deleted < text.size())
        deleted += characterLengthAt(text, deleted);
    text.erase(0, std::min(deleted, text.size()));
    return field;
}

std::string modelsFolderName(const std::string& line)
{
    return platform::isBareFileName(line) ? line : std::string();
}

}  // namespace

AuthorLine splitAuthorLine(const std::string& line)
{
    std::string rest = line;
    AuthorLine author;
    author.carName = takeField(rest);
    author.modderName = takeField(rest);
    author.mailAddress = rest;
    return author;
}

std::optional<SetupIni> parseSetupIni(std::vector<std::string> lines)
{
    if (lines.size() < 3)
        return std::nullopt;
    SetupIni ini;
    if (!lines[0].empty())
        ini.author = splitAuthorLine(lines[0]);
    ini.modelFile = modelsFolderName(lines[1]);
    ini.damageModelFile = modelsFolderName(lines[2]);
    const std::size_t names = std::min<std::size_t>(lines.size() - 3, kMapsFileCount);
    std::copy_n(lines.begin() + 3, names, ini.mapsFileNames.begin());
    ini.lines = std::move(lines);
    return ini;
}

std::optional<SetupIni> readSetupIni(const std::string& packageFolder)
{
    const std::string path = packageFolder + "setup.ini";
    if (!platform::fileExists(path))
        return std::nullopt;
    return parseSetupIni(platform::loadFirstLines(path, kSetupIniLinesRead));
}

}  // namespace installer
