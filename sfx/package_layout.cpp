/*
 * Finds the configuration and the archive behind the ELF image. elfImageEnd gives where the
 * appended data starts, and a block of at most kConfigurationLimit bytes read from there is
 * searched for the two markers. The archive must start right after the line space that follows the
 * end marker. Offsets in the text count from imageEnd and are added to it to give the archive's
 * offset.
 */
#include "sfx/package_layout.h"

#include "sfx/elf_image.h"
#include "sfx/package_error.h"
#include "sfx/package_file.h"

namespace sfx {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineSpace = " \t\r\n";
constexpr std::string_view k7zSignature = "7z\xBC\xAF\x27\x1C";
// A configuration is a few lines; one that does not end within this many bytes never will.
constexpr std::size_t kConfigurationLimit = 64 * 1024;

std::size_t skipLineSpace(std::string_view text, std::size_t from)
{
    const std::size_t next = text.find_first_not_of(kLineSpace, from);
    return next == std::string_view::npos ? text.size() : next;
}

}  // namespace

PackageLayout readPackageLayout(const PackageFile& file)
{
    const std::uint64_t imageEnd = elfImageEnd(file);
    // The end marker must lie within this block; readAt returns less where the file ends first.
    const std::string appended = file.readAt(imageEnd, kConfigurationLimit);
    const std::string_view text = appended;

    std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    start = skipLineSpace(text, start);
    if (text.substr(start, kConfigurationStart.size()) != kConfigurationStart)
        throw PackageError("no configuration follows the program (it must begin with \"" +
                           std::string(kConfigurationStart) + "\")");
    start += kConfigurationStart.size();
    const std::size_t end = text.find(kConfigurationEnd, start);
    if (end == std::string_view::npos)
        throw PackageError("its configuration does not end (\"" + std::string(kConfigurationEnd) + "\" is missing)");

    PackageLayout layout;
    layout.configuration = std::string(text.substr(start, end - start));
    // For an image ending at 1000, the end marker at text offset 200 and "\r\n" after it, the
    // archive offset is 1000 + 200 + 15 + 2 = 1217.
    layout.archiveOffset = imageEnd + skipLineSpace(text, end + kConfigurationEnd.size());
    if (file.readAt(layout.archiveOffset, k7zSignature.size()) != k7zSignature)
        throw PackageError("no 7z archive follows its configuration");
    return layout;
}

}  // namespace sfx
