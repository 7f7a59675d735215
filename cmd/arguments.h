#pragma once
// A command's words after its name: its switches and its operands.
#include "cmd/console.h"
#include "cmd/words.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmd {

struct Arguments {
    std::vector<Word> operands;  // in their order, "+" words included
    std::string switches;        // the letters of the switches given, in lower case

    bool has(char switchLetter) const { return switches.find(switchLetter) != std::string::npos; }

    // The first switch given that is not one of allowed (lower-case letters).
    std::optional<char> switchOutside(std::string_view allowed) const;
};

// Runs step (Word -> exit code) for every operand, also after one failed: the exit code of the
// last that failed, or 0. A command of such steps needs at least one operand.
template <typename Step>
int forEveryOperand(const Arguments& arguments, Console& console, const Step& step)
{
    if (arguments.operands.empty())
        return console.fail(message::syntaxIncorrect);
    int exitCode = 0;
    for (const Word& operand : arguments.operands) {
        if (const int code = step(operand); code != 0)
            exitCode = code;
    }
    return exitCode;
}

// A switch is an unquoted word of "/" and one letter, in either case; so a quoted path that
// starts with "/" is always an operand.
Arguments argumentsOf(std::span<const Word> words);

// An unquoted "+", which joins the sources of copy.
bool isJoinSign(const Word& word);

// The host path of the entry a path names itself, without a closing separator, so that a link
// is taken as the link and not as the folder it leads to. Empty for a path that names nothing.
std::string entryPathOf(const std::string& programPath);

bool endsInSeparator(const std::string& programPath);

// A host path made absolute, as messages show it.
std::string shownPathOf(const std::string& hostName);

}  // namespace cmd
