#pragma once
// Runs a command line with its output captured, for the setup package build.
#include <span>
#include <string>
#include <vector>

namespace workbench {

// Runs the command line (words split as the command interpreter splits them; the first names
// the program) with no standard input and its standard output and standard error on two pipes.
// A program named without a folder is taken from beside this program's own file first, then
// from PATH. The descriptors given are handed on to it (see platform::runCaptured). True when it
// started: the lists then hold the lines it wrote to each, and it has ended. False when it could
// not start: the lists are left as they were.
bool RunAndCapture(const std::string& commandLine, std::vector<std::string>& output, std::vector<std::string>& errors,
                   std::span<const int> handedOn = {});

}  // namespace workbench
