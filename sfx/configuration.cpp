/*
 * Finds the RunProgram value in the configuration text. runProgramOf splits the text into lines
 * and skips blank lines and ";" lines. settingOf splits each other line at its first "=", and
 * quotedValue unescapes the quoted value. Every line is checked, even after RunProgram is found,
 * so a malformed later line still refuses the package.
 */
#include "sfx/configuration.h"

#include "platform/ascii.h"
#include "platform/text_file.h"
#include "sfx/package_error.h"

#include <optional>

namespace sfx {
namespace {

// key views into the split line that runProgramOf is looping over, so a Setting must not outlive
// that loop iteration.
struct Setting {
    std::string_view key;
    std::string value;
};

// The quoted value that starts at text[0] == '"'; nullopt when its closing quote is missing or
// anything but blanks follows it.
std::optional<std::string> quotedValue(std::string_view text)
{
    std::string value;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            return platform::trimBlanks(text.substr(i + 1)).empty() ? std::optional(value) : std::nullopt;
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
            value += text[++i];
        else
            value += c;
    }
    return std::nullopt;
}

std::optional<Setting> settingOf(std::string_view line)
{
    // Only the first "=" splits, so the value may itself contain "=": Key="a=b" gives the key Key
    // and the value a=b.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = platform::trimBlanks(line.substr(0, equals));
    const std::string_view rest = platform::trimBlanks(line.substr(equals + 1));
    if (key.empty() || !rest.starts_with('"'))
        return std::nullopt;
    std::optional<std::string> value = quotedValue(rest);
    if (!value)
        return std::nullopt;
    return Setting{key, std::move(*value)};
}

}  // namespace

std::string runProgramOf(std::string_view configuration)
{
    std::optional<std::string> runProgram;
    for (const std::string& text : platform::splitLines(std::string(configuration))) {
        const std::string_view line = platform::trimBlanks(text);
        if (line.empty() || line.starts_with(';'))
            continue;
        std::optional<Setting> setting = settingOf(line);
        if (!setting)
            throw PackageError("its configuration line \"" + std::string(line) + "\" is not of the form Key=\"Value\"");
        // Later RunProgram lines are still parsed and checked, but their values are ignored.
        if (!runProgram && platform::equalsIgnoringCase(setting->key, "RunProgram"))
            runProgram = std::move(setting->value);
    }
    if (!runProgram)
        throw PackageError("its configuration names no program to run (RunProgram=\"...\")");
    return *runProgram;
}

}  // namespace sfx
