#pragma once
// Paths as the programs build them (Windows style, "\" or "/") turned into host paths.
#include <string>
#include <vector>

namespace platform {

// Resolves a path the program built into a path of this host:
// - "\" and "/" separate components; empty components are ignored; a closing separator is kept;
// - "." and ".." are collapsed by the names alone, as Windows collapses them, never above the root
//   of a drive or of the host ("C:\..\x" is "C:\x"); a relative path keeps a leading "..";
// - a leading drive "X:" resolves through $WINEPREFIX/dosdevices/x: (default prefix ~/.wine);
//   an unknown drive gives an empty result (a path that names nothing);
// - a path starting with a separator is absolute, any other stays relative to the current folder;
// - each existing component is matched without regard to ASCII case, the exact name first,
//   then the first case-insensitive match in byte order of the names; the rest keeps the case
//   given.
std::string hostPath(const std::string& programPath);

// The path shown to a person: every "\" becomes "/".
std::string displayPath(const std::string& programPath);

// The file name of a path: the part after the last "\" or "/".
std::string fileNameOf(const std::string& programPath);

// A name that stands for one file directly inside a folder: not empty and without "\\", "/" or
// ":", so that joined to a folder it can reach no other folder or drive.
bool isBareFileName(const std::string& name);

// The folder of the running program with its closing "/", from argv[0] made absolute against
// the current folder (symlinks are not resolved, so a link placed in a game folder makes that
// folder the game folder). An argv[0] without "/" is looked up on PATH; the current folder
// stands in when it is not found there.
std::string programFolder(const std::string& argv0);

// The folder of the running program's own file with its closing "/", symlinks resolved: where
// the programs built beside it lie, wherever a link to it was started from.
std::string executableFolder();

// The folders of PATH in their order; an empty entry stands for the current folder ".".
std::vector<std::string> searchPathFolders();

// The Wine prefix as a host path without closing "/": $WINEPREFIX, or ~/.wine when unset or empty.
std::string winePrefix();

// Whether a host path names a root that no command may remove: the host's root, the folder that
// a drive of the Wine prefix leads to, or the drive's own link "dosdevices/x:" in the prefix;
// under whatever name it is reached. A link elsewhere that leads to a root is no root itself.
bool isHostOrDriveRoot(const std::string& hostName);

// The Wine prefix's drives as upper-case letters in order: its dosdevices entries "x:" that lead
// to a folder. None without a prefix.
std::vector<char> wineDrives();

}  // namespace platform
