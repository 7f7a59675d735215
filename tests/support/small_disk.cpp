/*
 * Mounts a tmpfs of a given size over a folder, so that tests can make writes fail. A failed mount
 * is not fatal: the reason is kept for whyNotMounted() so the test can skip, and in that case the
 * destructor does not unmount. fill takes the space that is left with one file, makeRoom removes
 * that file, and makeReadOnly remounts the same disk without write access.
 */
#include "tests/support/small_disk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>

namespace testing_support {
namespace {

constexpr const char* kFiller = ".filler";

}  // namespace

SmallDisk::SmallDisk(std::string folder, std::size_t bytes) : folder_(std::move(folder))
{
    std::filesystem::create_directories(folder_);
    // For example, 65536 bytes gives the option "size=65536".
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0)
        whyNotMounted_ = std::string("no tmpfs can be mounted here: ") + std::strerror(errno);
}

SmallDisk::~SmallDisk()
{
    if (whyNotMounted_.empty()) {
        // A lazy detach lets the unmount go through even while files on the disk are still open.
        EXPECT_EQ(::umount2(folder_.c_str(), MNT_DETACH), 0) << std::strerror(errno);
    }
}

void SmallDisk::fill() const
{
    const int filler = ::open((folder_ + "/" + kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ASSERT_GE(filler, 0) << std::strerror(errno);
    const std::string block(4096, 'F');
    ssize_t written;
    // Appends 4096-byte blocks until a write fails.
    do
        written = ::write(filler, block.data(), block.size());
    while (written > 0);
    const int full = errno;
    ::close(filler);
    EXPECT_EQ(full, ENOSPC) << std::strerror(full);
}

void SmallDisk::makeRoom() const
{
    std::filesystem::remove(folder_ + "/" + kFiller);
}

void SmallDisk::makeReadOnly() const
{
    ASSERT_EQ(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
}

}  // namespace testing_support
