#pragma once
// A first word that names no command of the interpreter: a program of this host.
#include "cmd/console.h"
#include "cmd/words.h"

#include <span>
#include <string>

namespace cmd {

// The exit code of a command that names nothing to run.
inline constexpr int notRecognizedExitCode = 9009;

// Runs the program that words[0] names with the other words as its arguments, every "\" in
// them handed over as "/", sharing the console's standard streams; waits for it and returns its
// exit code. A name with a folder part names the program file directly; a bare name is looked
// up in the current folder first, then in the folders of PATH. Only an executable plain file
// counts.
int runOutsideProgram(std::span<const Word> words, Console& console);

// Reports a name that is neither a command nor a program.
int reportNotRecognized(const std::string& name, Console& console);

}  // namespace cmd
