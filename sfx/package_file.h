#pragma once
// The package's own file, read at any offset without loading it whole.
#include "platform/unique_fd.h"

#include <cstdint>
#include <string>

namespace sfx {

class PackageFile {
public:
    // Opens the file for reading; throws PackageError when it cannot.
    explicit PackageFile(const std::string& path);

    std::uint64_t size() const { return size_; }
    int descriptor() const { return descriptor_.get(); }

    // Up to length bytes from offset; fewer only where the file ends. Throws PackageError on a
    // read error.
    std::string readAt(std::uint64_t offset, std::size_t length) const;
    // The same into a buffer: the count read, or -1 on a read error (errno tells why).
    long readInto(std::uint64_t offset, char* buffer, std::size_t length) const noexcept;

private:
    platform::UniqueFd descriptor_;
    std::uint64_t size_ = 0;
};

}  // namespace sfx
