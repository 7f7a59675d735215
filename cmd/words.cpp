/*
 * Joins the arguments into one command line, with a single space between each pair of words.
 */
#include "cmd/words.h"

namespace cmd {

std::string commandLineOf(std::span<const std::string> arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += ' ';
        const bool holdsBlank = argument.find_first_of(" \t") != std::string::npos;
        // So an empty argument becomes "", while a b"c stays exactly as typed.
        const bool needsQuotes = (argument.empty() || holdsBlank) && argument.find('"') == std::string::npos;
        line += needsQuotes ? '"' + argument + '"' : argument;
    }
    return line;
}

}  // namespace cmd
