/*
 * Writes a command's lines to output and its errors to the error stream, and reads yes-or-no
 * answers from input.
 */
#include "cmd/console.h"

#include "platform/ascii.h"

#include <string>

namespace cmd {

void Console::say(std::string_view line)
{
    output_ << line << '\n';
}

int Console::fail(std::string_view message, int exitCode)
{
    errors_ << message << '\n';
    return exitCode;
}

bool Console::confirm(std::string_view question)
{
    // The question is flushed before the read, so it shows while the answer is awaited.
    output_ << question << std::flush;
    std::string answer;
    if (!std::getline(input_, answer))
        return false;
    return platform::equalsIgnoringCase(platform::trimBlanks(answer), "y");
}

void Console::flush()
{
    output_.flush();
    errors_.flush();
}

}  // namespace cmd
