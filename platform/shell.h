#pragma once
#include <string>

namespace platform {

// Hands a folder, web address or mailto: link to xdg-open, detached; the outcome is neither
// awaited nor reported. A target with a scheme ("https:", "mailto:") goes as given; any other
// is a path and goes as hostPath() resolves it.
void shellOpen(const std::string& target);

}  // namespace platform
