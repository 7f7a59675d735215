#pragma once
#include <string>

namespace ui {

// The title of plain message boxes and the error box: the program file's name without its
// folder, cut at its first full stop, the first letter upper case and the rest lower case
// ("tolvane" gives "Tolvane", "setup.exe" gives "Setup").
std::string programTitle(const std::string& programPath);

}  // namespace ui
