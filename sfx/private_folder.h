#pragma once
#include <string>

namespace sfx {

// A fresh folder that only this user can enter (mode 0700), made under $TMPDIR (or /tmp when it
// is unset or empty) and removed with everything in it, at the latest when the object ends;
// links inside are removed, never followed.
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
};

}  // namespace sfx
