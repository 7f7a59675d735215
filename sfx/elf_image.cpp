/*
 * Works out where the ELF image ends. It reads the header, the program header table and the
 * section header table at the offsets the header gives, and stretches an ImageExtent over each
 * part that holds file bytes. Each cover call both checks its range against the file size and
 * raises the running end, so the result is the largest end of any covered part.
 */
#include "sfx/elf_image.h"

#include "sfx/package_error.h"
#include "sfx/package_file.h"

#include <algorithm>
#include <cstring>
#include <elf.h>
#include <link.h>
#include <string>
#include <vector>

namespace sfx {
namespace {

using Header = ElfW(Ehdr);
using SegmentHeader = ElfW(Phdr);
using SectionHeader = ElfW(Shdr);

constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kNativeByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Grows the image end to offset + size, checking that both lie inside the file.
class ImageExtent {
public:
    explicit ImageExtent(std::uint64_t fileSize) : fileSize_(fileSize) {}

    void cover(std::uint64_t offset, std::uint64_t size)
    {
        std::uint64_t end = 0;
        // __builtin_add_overflow catches an offset plus size that wraps past 2^64, which a plain
        // sum would turn into a small end that passes the size check.
        if (__builtin_add_overflow(offset, size, &end) || end > fileSize_)
            throw PackageError("its program headers point past the end of the file");
        end_ = std::max(end_, end);
    }

    std::uint64_t end() const { return end_; }

private:
    std::uint64_t fileSize_;
    std::uint64_t end_ = 0;
};

template <typename Entry>
std::vector<Entry> readTable(const PackageFile& file, std::uint64_t offset, std::size_t count, std::size_t entrySize,
                             ImageExtent& extent)
{
    // An absent table (count 0) adds nothing to the extent, whatever its offset says.
    if (count == 0)
        return {};
    // Entries are copied byte for byte into this build's structs, so a table whose entry size
    // differs is refused rather than misread.
    if (entrySize != sizeof(Entry))
        throw PackageError("its program headers are damaged");
    // The table's range is checked against the file size before it is read; readAt returns at most
    // count entries' bytes, so the memcpy never writes past entries.
    extent.cover(offset, std::uint64_t(count) * sizeof(Entry));
    const std::string bytes = file.readAt(offset, count * sizeof(Entry));
    std::vector<Entry> entries(count);
    std::memcpy(entries.data(), bytes.data(), bytes.size());
    return entries;
}

}  // namespace

std::uint64_t elfImageEnd(const PackageFile& file)
{
    Header header;
    const std::string headerBytes = file.readAt(0, sizeof header);
    if (headerBytes.size() < sizeof header || std::memcmp(headerBytes.data(), ELFMAG, SELFMAG) != 0)
        throw PackageError("it does not start with a program image");
    std::memcpy(&header, headerBytes.data(), sizeof header);
    // Only the class and byte order are compared, the two things the ElfW types of this build
    // depend on; a 32-bit image read by a 64-bit build is refused here.
    if (header.e_ident[EI_CLASS] != kNativeClass || header.e_ident[EI_DATA] != kNativeByteOrder)
        throw PackageError("its program image is not one for this machine");

    ImageExtent extent(file.size());
    // The header counts at least as sizeof header, even when e_ehsize claims less.
    extent.cover(0, std::max<std::uint64_t>(header.e_ehsize, sizeof header));
    for (const SegmentHeader& segment :
         readTable<SegmentHeader>(file, header.e_phoff, header.e_phnum, header.e_phentsize, extent))
        extent.cover(segment.p_offset, segment.p_filesz);
    for (const SectionHeader& section :
         readTable<SectionHeader>(file, header.e_shoff, header.e_shnum, header.e_shentsize, extent))
        if (section.sh_type != SHT_NOBITS)
            extent.cover(section.sh_offset, section.sh_size);
    return extent.end();
}

}  // namespace sfx
