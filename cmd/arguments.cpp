/*
 * Splits a command's words into lower-case switch letters and operands, and turns the paths that
 * commands name into host paths to act on and into absolute paths for messages.
 */
#include "cmd/arguments.h"

#include "platform/ascii.h"
#include "platform/paths.h"

#include <filesystem>

namespace cmd {
namespace {

bool isSwitch(const Word& word)
{
    // Only an unquoted two-character word that starts with "/" can be a switch, so "/ex" or a lone
    // "/" stays an operand.
    if (word.quoted || word.text.size() != 2 || word.text[0] != '/')
        return false;
    const char letter = platform::asciiLower(word.text[1]);
    return letter >= 'a' && letter <= 'z';
}

}  // namespace

std::optional<char> Arguments::switchOutside(std::string_view allowed) const
{
    for (const char letter : switches) {
        if (allowed.find(letter) == std::string_view::npos)
            return letter;
    }
    return std::nullopt;
}

Arguments argumentsOf(std::span<const Word> words)
{
    Arguments arguments;
    for (const Word& word : words) {
        if (isSwitch(word))
            arguments.switches += platform::asciiLower(word.text[1]);
        else
            arguments.operands.push_back(word);
    }
    return arguments;
}

bool isJoinSign(const Word& word)
{
    return !word.quoted && word.text == "+";
}

std::string entryPathOf(const std::string& programPath)
{
    std::string entry = platform::hostPath(programPath);
    // Closing slashes are dropped, so "out/" becomes "out", but the size check keeps a lone "/" as
    // the root.
    while (entry.size() > 1 && entry.back() == '/')
        entry.pop_back();
    return entry;
}

bool endsInSeparator(const std::string& programPath)
{
    return !programPath.empty() && (programPath.back() == '\\' || programPath.back() == '/');
}

std::string shownPathOf(const std::string& hostName)
{
    return hostName.empty() ? hostName : std::filesystem::absolute(hostName).lexically_normal().string();
}

}  // namespace cmd
