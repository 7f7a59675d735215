#pragma once
#include <ostream>
#include <string>

namespace sfx {

// The exit code of a package that is refused or whose program cannot be started.
constexpr int kRefusedExitCode = 1;

// Runs the package in the file: reads the configuration and the archive behind the program
// image, extracts the archive into a fresh private temporary folder, runs the configuration's
// RunProgram from that folder, waits for it, removes the folder and returns the program's exit
// code. A package that is refused (a part missing, damaged or truncated, an entry that would
// land outside the folder) is reported on errors under packageName and gives
// kRefusedExitCode; then nothing is run and the folder is removed as well.
int runPackage(const std::string& path, const std::string& packageName, std::ostream& errors);

}  // namespace sfx
