#pragma once
#include <string>

namespace platform {

// Hands a folder, web address or mailto: link to xdg-open, detached; the outcome is neither
// awaited nor reported.
void shellOpen(const std::string& target);

}  // namespace platform
