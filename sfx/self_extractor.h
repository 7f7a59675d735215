#pragma once
#include <ostream>
#include <string>

namespace sfx {

// The exit code of a package that is refused or whose program cannot be started.
constexpr int kRefusedExitCode = 1;
// A package stopped by a signal before its program ran exits with this plus the signal's number,
// as a shell reports a program that the signal ended.
constexpr int kStoppedExitCodeBase = 128;

// Runs the package in the file: reads the configuration and the archive behind the program
// image, extracts the archive into a fresh private temporary folder, runs the configuration's
// RunProgram from that folder, waits for it, removes the folder and returns the program's exit
// code. A package that is refused (a part missing, damaged or truncated, an entry that would
// land outside the folder) is reported on errors under packageName and gives
// kRefusedExitCode; then nothing is run and the folder is removed as well. So it is when a
// hang-up, interrupt, quit or terminate signal comes before the program starts; once it runs,
// such a signal is passed on to it, and the folder is removed when it has ended.
int runPackage(const std::string& path, const std::string& packageName, std::ostream& errors);

}  // namespace sfx
