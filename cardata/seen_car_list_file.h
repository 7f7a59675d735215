#pragma once
// The car list file as this process last read or wrote it: a version that another program wrote
// since is noticed, the version known intact is written over without being read again, and the
// same rows are not written again.
#include "cardata/car_list_file.h"
#include "platform/file_stamp.h"

#include <optional>
#include <string>
#include <utility>

namespace carlist {

class SeenCarListFile {
public:
    explicit SeenCarListFile(std::string path = {}) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // True when the file is no longer the one last read or written here: another program has
    // replaced, changed or removed it, or it has appeared before this process saw any.
    bool changedSinceSeen() const;

    // loadCarList and saveCarList on the file, remembering the version read or written. A save of
    // the bytes that the file still holds since this process saw it leaves the file alone, but
    // fails where a write would.
    LoadResult load();
    void save(const CarList& rows);

private:
    struct Version {
        platform::FileStamp stamp;
        std::string bytes;
        bool intact;  // the reader takes it
    };

    std::string path_;
    std::optional<Version> seen_;
};

}  // namespace carlist
