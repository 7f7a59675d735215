#pragma once
// A file written beside its target and renamed over it only once complete, so an interrupted
// write leaves the old file or the new one, never half a file.
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

class ReplacementFile {
public:
    // Creates a hidden temporary file in the folder of target, a host path, after removing the
    // temporary files that writes killed in that folder left behind (the first time this process
    // writes into the folder). mode gives its permission
    // bits (less the umask). ok() tells whether the file could be created; it cannot for an
    // empty target.
    explicit ReplacementFile(std::string target, mode_t mode = 0666);
    ~ReplacementFile();  // removes the temporary file unless it was committed
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool ok() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

    bool write(std::string_view bytes);

    enum class Flush { ToDisk, Skip };

    // Renames the file over the target; with Flush::ToDisk its data reaches the disk first.
    bool commit(Flush flush = Flush::ToDisk);

private:
    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
};

}  // namespace platform
