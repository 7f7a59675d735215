#pragma once
#include "platform/unique_fd.h"

#include <string>

namespace sfx {

// A fresh folder that only this user can enter (mode 0700), made under $TMPDIR (or /tmp when it
// is unset or empty) and removed with everything in it, at the latest when the object ends;
// links inside are removed, never followed. Its name carries this process's id and it is held
// locked, also by the programs started from here, so that the folder that a run killed outright
// left is told from one in use and removed by the next run, before it makes its own.
class PrivateFolder {
public:
    // Throws PackageError when the folder cannot be made.
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // The absolute host path without closing "/".
    const std::string& path() const { return path_; }

    // Removes the folder now; false, with the reason in why, when it cannot be removed whole.
    bool remove(std::string& why);

private:
    std::string path_;
    platform::UniqueFd lock_;
};

}  // namespace sfx
