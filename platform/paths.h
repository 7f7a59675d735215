#pragma once
// Paths as the programs build them (Windows style, "\" or "/") turned into host paths.
#include <string>

namespace platform {

// Resolves a path the program built into a path of this host:
// - "\" and "/" separate components; empty components are ignored;
// - a leading drive "X:" resolves through $WINEPREFIX/dosdevices/x: (default prefix ~/.wine);
//   an unknown drive gives an empty result (a path that names nothing);
// - each existing component is matched without regard to ASCII case, the exact name first,
//   then the first case-insensitive match in name order; the rest keeps the case given.
std::string hostPath(const std::string& programPath);

// The path shown to a person: every "\" becomes "/".
std::string displayPath(const std::string& programPath);

// The file name of a path: the part after the last "\" or "/".
std::string fileNameOf(const std::string& programPath);

// The folder of the running program with its closing "/", from argv[0] made absolute
// (symlinks are not resolved, so a link placed in a game folder makes that folder the game folder).
std::string programFolder(const std::string& argv0);

}  // namespace platform
