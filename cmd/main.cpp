// cmd /c <command line>: runs the setup-package build batch with the Windows command
// interpreter's semantics on this host.
#include "cmd/console.h"
#include "cmd/interpreter.h"
#include "cmd/words.h"
#include "platform/ascii.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    cmd::Console console(std::cin, std::cout, std::cerr);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || !platform::equalsIgnoringCase(arguments[0], "/c"))
        return console.fail("Usage: cmd /c <command line>");

    cmd::Interpreter interpreter(console);
    interpreter.runCommandLine(cmd::splitWords(cmd::commandLineOf(std::span(arguments).subspan(1))));
    const int exitCode = interpreter.exitCode();
    // A code that a process cannot hand on (such as 9009) still reports a failure.
    return exitCode >= 0 && exitCode <= 255 ? exitCode : 255;
}
