#pragma once
// A folder made a small disk of its own (a tmpfs mounted there), which a test fills up or makes
// read-only, as a player's full or write-protected disk is. Mounting takes the superuser's rights;
// a test skips where it has them not.
#include <cstddef>
#include <string>

namespace testing_support {

class SmallDisk {
public:
    // Mounts a disk of that many bytes on the folder (a host path, made where missing); what the
    // folder held is hidden until the disk is unmounted at the end.
    SmallDisk(std::string folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Why the disk could not be mounted; empty when it is mounted.
    const std::string& whyNotMounted() const { return whyNotMounted_; }

    // Takes every byte that is left, with a file of its own; makeRoom() gives them back.
    void fill() const;
    void makeRoom() const;

    // Mounts the disk again read-only, with what it holds.
    void makeReadOnly() const;

private:
    std::string folder_;
    std::string whyNotMounted_;
};

}  // namespace testing_support
