#pragma once
// A fresh folder mounted through foreign_times_fs, so that its stamps come as from a network
// mount; unmounted, and removed with everything in it, at the end of the test.
#include "tests/support/temp_folder.h"

#include <chrono>
#include <string>
#include <sys/types.h>

namespace testing_support {

struct ForeignTimes {
    enum class ChangeTime { own, followsMtime, fixed };  // as the file system's options say

    std::chrono::seconds behind{0};  // how far the file system's clock lags this machine's
    ChangeTime changeTime = ChangeTime::own;
};

class ForeignTimesMount {
public:
    explicit ForeignTimesMount(const ForeignTimes& times);
    ~ForeignTimesMount();
    ForeignTimesMount(const ForeignTimesMount&) = delete;
    ForeignTimesMount& operator=(const ForeignTimesMount&) = delete;

    // The mounted folder with its closing "/".
    const std::string& path() const { return path_; }

private:
    TempFolder source_;
    TempFolder mountPoint_;
    std::string path_;
    pid_t server_ = -1;
};

}  // namespace testing_support
