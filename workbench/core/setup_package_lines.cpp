/*
 * Builds the lines of four text files as string vectors: setup.ini and readme.txt of the package,
 * and config.txt and createsetup.bat of the 7-Zip folder. None of the functions writes a file.
 * Each reads only its arguments, except sfxConfigLines, which returns one function-local static
 * list that sfxConfigMatches compares against. readmeIsWritten decides whether a readme is wanted;
 * readmeTxtLines always emits all four sections.
 */
#include "workbench/core/setup_package_lines.h"

#include "platform/paths.h"

#include <algorithm>

namespace workbench {
namespace {

// Section names in the order of ReadmeLines' four entries. readmeTxtLines indexes this array by
// the same position, so the two must stay in step.
constexpr const char* kReadmeSections[] = {"deutsch", "english", "cesky", "francais"};

// The no-break space in UTF-8: Windows-1252 writes it as the byte 0xA0.
constexpr const char* kEmptyReadmeLine = "\u00A0";

// False for an empty list and for one whose first line is empty: {"", "x"} gives false.
bool hasFirstLineWithText(const std::vector<std::string>& lines)
{
    return !lines.empty() && !lines.front().empty();
}

}  // namespace

std::vector<std::string> setupIniLines(const SetupPackageInputs& inputs)
{
    std::vector<std::string> lines = {
        inputs.carName + ", " + inputs.modderName + ", " + inputs.mailAddress,
        platform::fileNameOf(inputs.model),
        platform::fileNameOf(inputs.damageModel),
    };
    for (const PairedFile& mapsFile : inputs.mapsFiles)
        lines.push_back(mapsFile.name);
    return lines;
}

bool readmeIsWritten(const ReadmeLines& readme)
{
    // German and English count any line, even an empty one, while Czech and French need a first
    // line with text. German {""} gives true; Czech {""} alone gives false.
    return !readme[0].empty() || !readme[1].empty() || hasFirstLineWithText(readme[2]) ||
           hasFirstLineWithText(readme[3]);
}

std::vector<std::string> readmeTxtLines(const ReadmeLines& readme)
{
    std::vector<std::string> lines;
    for (std::size_t section = 0; section < readme.size(); ++section) {
        // Blank lines only go between sections: with one line per language, the result is 4
        // headers, 4 entries and 3 blanks, 11 lines.
        if (section > 0)
            lines.emplace_back();
        lines.push_back(std::string("[") + kReadmeSections[section] + "]");
        // Keys restart at 1 in each section; a section without lines still gets its header.
        int key = 0;
        for (const std::string& line : readme[section])
            lines.push_back(std::to_string(++key) + "=" + (line.empty() ? kEmptyReadmeLine : line));
    }
    return lines;
}

const std::vector<std::string>& sfxConfigLines()
{
    // Built on the first call; the returned reference stays valid afterwards, so every caller sees
    // the same three lines.
    static const std::vector<std::string> lines = {
        ";!@Install@!UTF-8!",
        "RunProgram=\"newcar/setup.exe /T:%%T\"",
        ";!@InstallEnd@!",
    };
    return lines;
}

bool sfxConfigMatches(const std::vector<std::string>& lines)
{
    const std::vector<std::string>& expected = sfxConfigLines();
    // Only the prefix is compared, so a config with more lines after the three still matches. The
    // size check keeps std::equal from reading past a shorter list.
    return lines.size() >= expected.size() && std::equal(expected.begin(), expected.end(), lines.begin());
}

std::vector<std::string> buildBatchLines(const std::string& gameFolder, const std::string& sevenZipFolder,
                                         const std::string& carName)
{
    const std::string& g = gameFolder;
    const std::string& z = sevenZipFolder;
    const std::string package = carName + ".exe";
    const std::vector<std::string> commands = {
        "xcopy \"" + g + "tmpcreate\" \"" + z + "newcar\\\" /e",
        "cd \"" + z + "\"",
        "7z a -t7z setup.7z \"newcar\\*\" -r",
        "copy /b 7zS.sfx + config.txt + setup.7z setup.exe",
        "rmdir \"" + z + "newcar\" /q /s",
        "rmdir \"" + g + "tmpcreate\" /q /s",
        "del \"setup.7z\"",
        "REN setup.exe \"" + package + "\"",
        "move \"" + package + "\" \"" + g + "tolvane\\setupfiles\\\"",
        "exit",
    };
    // A blank line after every command but the last.
    std::vector<std::string> lines;
    // Ten commands give 10 + 9 blank lines = 19, the count the header states.
    for (const std::string& command : commands) {
        if (!lines.empty())
            lines.emplace_back();
        lines.push_back(command);
    }
    return lines;
}

}  // namespace workbench
