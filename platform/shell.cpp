#include "platform/shell.h"

#include "platform/paths.h"
#include "platform/process.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// A scheme has at least two characters, so that a drive "C:" stays a path.
bool hasScheme(const std::string& target)
{
    const std::size_t colon = target.find(':');
    if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(target[0])))
        return false;
    return std::all_of(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

void shellOpen(const std::string& target)
{
    startDetached({"xdg-open", hasScheme(target) ? target : hostPath(target)});
}

}  // namespace platform
