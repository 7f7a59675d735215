#include "platform/replacement_file.h"

#include "platform/left_overs.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kTemporaryPrefix = ".tmp-";

// ".tmp-<process id>-<random digits>": the process that writes it, and a name no other writer
// is likely to pick; O_EXCL settles the rare clash.
std::string temporaryNameIn(const std::string& folder)
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char digits[] = "0123456789abcdef";
    std::string name = folder + ownedNameStart(kTemporaryPrefix);
    for (std::uint64_t bits = generator(), i = 0; i < 12; ++i, bits >>= 4)
        name += digits[bits & 0xF];
    return name;
}

std::string folderOf(const std::string& hostPath)
{
    const std::size_t slash = hostPath.rfind('/');
    return slash == std::string::npos ? std::string() : hostPath.substr(0, slash + 1);
}

}  // namespace

ReplacementFile::ReplacementFile(std::string target, mode_t mode) : target_(std::move(target))
{
    if (target_.empty())
        return;  // a path that names nothing
    const std::string folder = folderOf(target_);
    // What writes that were killed left in the folder.
    removeLeftOvers(folder, kTemporaryPrefix, [&](const std::string& name, int) { ::unlink((folder + name).c_str()); });
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = temporaryNameIn(folder);
        descriptor_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor_ >= 0) {
            ::flock(descriptor_, LOCK_EX);  // held until the file is closed
            temporary_ = std::move(candidate);
            return;
        }
        if (errno != EEXIST)
            return;
    }
}

ReplacementFile::~ReplacementFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

bool ReplacementFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReplacementFile::commit(Flush flush)
{
    if (!ok() || (flush == Flush::ToDisk && ::fsync(descriptor_) != 0))
        return false;
    const int descriptor = std::exchange(descriptor_, -1);
    if (::close(descriptor) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    temporary_.clear();
    return true;
}

}  // namespace platform
