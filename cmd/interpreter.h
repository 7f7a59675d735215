#pragma once
// Runs cmd's command line and the batch files it names, one command at a time.
#include "cmd/console.h"
#include "cmd/words.h"

#include <span>
#include <string>

namespace cmd {

class Interpreter {
public:
    explicit Interpreter(Console& console) : console_(console) {}

    // cmd's own command line, the words after /c: "start [title] <command line>", a batch file,
    // or one command. start runs its command here, to its end: there is no console window of
    // its own to open, and whoever started cmd sees the outcome.
    void runCommandLine(std::span<const Word> words);

    // The lines of a Windows-1252 batch file, each one command, until one says exit. A command
    // that fails has written its error, and the batch goes on.
    void runBatch(const std::string& path);

    // One command of a batch line: a command of the interpreter, exit, or an outside program.
    // A blank line changes nothing.
    void runCommand(std::span<const Word> words);

    // The exit code of the last command, or the one exit gave.
    int exitCode() const { return exitCode_; }
    // Whether exit has ended the interpreter.
    bool ended() const { return ended_; }

private:
    void exit(std::span<const Word> arguments);

    Console& console_;
    int exitCode_ = 0;
    bool ended_ = false;
};

}  // namespace cmd
