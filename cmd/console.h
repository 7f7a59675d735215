#pragma once
// The standard streams a command reads its answers from and writes its messages to.
#include <istream>
#include <ostream>
#include <string_view>

namespace cmd {

class Console {
public:
    Console(std::istream& input, std::ostream& output, std::ostream& errors)
        : input_(input), output_(output), errors_(errors)
    {
    }

    // One line of standard output.
    void say(std::string_view line);

    // Writes the message to standard error and returns the exit code, for a command that fails.
    int fail(std::string_view message, int exitCode = 1);

    // Asks on standard output and reads the answer line: true for "Y" or "y" alone. An input that
    // has ended counts as No.
    bool confirm(std::string_view question);

    // Hands everything written so far on, before a program that shares these streams writes.
    void flush();

private:
    std::istream& input_;
    std::ostream& output_;
    std::ostream& errors_;
};

// The messages that several commands give, in the words of the Windows command interpreter.
namespace message {
inline constexpr std::string_view syntaxIncorrect = "The syntax of the command is incorrect.";
inline constexpr std::string_view fileNotFound = "The system cannot find the file specified.";
inline constexpr std::string_view pathNotFound = "The system cannot find the path specified.";
inline constexpr std::string_view accessDenied = "Access is denied.";
}  // namespace message

}  // namespace cmd
