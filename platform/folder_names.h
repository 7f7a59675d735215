#pragma once
// The names of folders, kept per process, so that a name in another letter case is found without
// reading its folder each time. A folder is read again when one stat shows that it changed; a
// change that the program makes itself updates its names instead.
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

namespace platform {

// Time stamps are coarse (two seconds on FAT, a clock tick elsewhere), so a folder may change
// again without getting a new stamp. Names read once this process has seen the folder's stamp
// unchanged this long, by its own clock, are trusted while one stat shows the same stamp; names
// read sooner are trusted only where the folder confirms them. A stamp's times say nothing here:
// they may come from another machine's clock, or be set back by a copy that keeps times. Nor are
// names ever trusted unconfirmed in a folder whose change time equals its modification time.
inline constexpr std::chrono::seconds kFolderStampStep{3};

// What tells one state of a folder's names from another: its identity and its change times.
struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified = {};
    timespec changed = {};
};

// The first name in folder (a host path ending in "/", or "" for the current folder), in byte
// order, that equals name when ASCII case is ignored; nullopt when there is none or the folder
// cannot be read.
std::optional<std::string> caseTwinIn(const std::string& folder, const std::string& name);

// A change of a folder's names that the program makes itself: made just before the change, and
// told what it did just after, so that the kept names follow the folder without reading it.
class OwnNameChange {
public:
    explicit OwnNameChange(std::string folder);  // folder as caseTwinIn() takes it

    void made(const std::string& name);
    void renamed(const std::string& from, const std::string& to);
    void removed(const std::string& name);

private:
    std::string folder_;
    std::optional<FolderStamp> before_;
};

}  // namespace platform
