/*
 * Runs a command line after it is split into words. start is unwrapped and its command runs here,
 * a name that ends in .bat or .cmd is read as a batch, and anything else goes to runCommand.
 * runCommand handles exit itself. It then tries a command from the command table, after it checks
 * that command's switches, or else an outside program, and it records each exit code in exitCode_.
 * exit sets ended_, which stops the batch loop before its next line.
 */
#include "cmd/interpreter.h"

#include "cmd/arguments.h"
#include "cmd/command_table.h"
#include "cmd/outside_program.h"
#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/file_line_reader.h"
#include "platform/files.h"

#include <charconv>

namespace cmd {
namespace {

bool isBatchFileName(const std::string& name)
{
    const auto endsWith = [&name](std::string_view extension) {
        // The size must be strictly greater, so a name that is only ".bat" does not count as a
        // batch file.
        return name.size() > extension.size() &&
               platform::equalsIgnoringCase(std::string_view(name).substr(name.size() - extension.size()), extension);
    };
    return endsWith(".bat") || endsWith(".cmd");
}

}  // namespace

void Interpreter::runCommandLine(std::span<const Word> words)
{
    if (words.empty())
        return;
    if (platform::equalsIgnoringCase(words[0].text, "start")) {
        std::span<const Word> command = words.subspan(1);
        // A first quoted word is the title of the console window that start would open.
        if (!command.empty() && command[0].quoted)
            command = command.subspan(1);
        if (command.empty()) {
            exitCode_ = console_.fail("There is no command to start: a first quoted word is the window title.");
            return;
        }
        runCommandLine(command);
    } else if (isBatchFileName(words[0].text)) {
        runBatch(words[0].text);
    } else {
        runCommand(words);
    }
}

void Interpreter::runBatch(const std::string& path)
{
    if (!platform::fileExists(path)) {
        // A batch file that is missing gives the not-recognized message and exit code 9009.
        exitCode_ = reportNotRecognized(path, console_);
        return;
    }
    // Line by line, as Windows reads a batch: a file of any length holds one line in memory, and
    // the blank lines, which change nothing, cost next to nothing.
    try {
        platform::FileLineReader batch(path);
        while (!ended_) {
            const std::optional<std::string_view> line = batch.nextNonEmpty();
            if (!line)
                return;
            // A line of only spaces and tabs is skipped and keeps the previous exit code. Other
            // lines are decoded from Windows-1252 to UTF-8 before they are split.
            if (line->find_first_not_of(" \t") != std::string_view::npos)
                runCommand(splitWords(platform::cp1252ToUtf8(std::string(*line))));
        }
    } catch (const platform::Error& error) {
        // A read error ends the batch with its message and exit code 1.
        exitCode_ = console_.fail(error.what());
    }
}

void Interpreter::runCommand(std::span<const Word> words)
{
    if (words.empty())
        return;
    if (platform::equalsIgnoringCase(words[0].text, "exit")) {
        exit(words.subspan(1));
        return;
    }
    const BuiltinCommand* command = builtinCommand(words[0].text);
    if (!command) {
        exitCode_ = runOutsideProgram(words, console_);
        return;
    }
    const Arguments arguments = argumentsOf(words.subspan(1));
    if (const std::optional<char> invalid = arguments.switchOutside(command->switches))
        exitCode_ = console_.fail(std::string("Invalid switch - /") + *invalid, command->usageErrorCode);
    else
        exitCode_ = command->run(arguments, console_);
}

// exit [code]: without a code the last command's exit code stays.
void Interpreter::exit(std::span<const Word> arguments)
{
    ended_ = true;
    if (arguments.empty())
        return;
    const std::string& text = arguments[0].text;
    int code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // For example, "exit 3" gives 3, while "exit 3x" or "exit abc" gives 0, because the text must
    // be a number up to its end.
    exitCode_ = error == std::errc() && end == text.data() + text.size() ? code : 0;
}

}  // namespace cmd
