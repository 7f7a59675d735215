#include "ui/program_title.h"

#include "platform/ascii.h"

namespace ui {

// ASCII case rules only: the title must not depend on the locale that Qt sets at start.
std::string programTitle(const std::string& programPath)
{
    const std::size_t folderEnd = programPath.find_last_of("/\\");
    std::string title = programPath.substr(folderEnd == std::string::npos ? 0 : folderEnd + 1);
    title = title.substr(0, title.find('.'));
    for (char& c : title)
        c = platform::asciiLower(c);
    if (!title.empty() && title.front() >= 'a' && title.front() <= 'z')
        title.front() = static_cast<char>(title.front() - 'a' + 'A');
    return title;
}

}  // namespace ui
