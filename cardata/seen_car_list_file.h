#pragma once
// The car list file as this process last read or wrote it: a version that another program wrote
// since is noticed, the version known intact is written over without being read again, and the
// same rows are not written again. Both programs change the file through update(), one change at
// a time under a lock that each of them takes, so that neither writes over a row of the other.
#include "cardata/car_list_file.h"
#include "platform/file_stamp.h"

#include <functional>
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

    // loadCarList on the file, remembering the version read.
    LoadResult load();

    // What a change does when the file that another program left is rejected by the reader.
    enum class RejectedFile {
        ChangeHeldRows,  // the change starts from the rows held; the file is kept as ".damaged"
        LeaveAsItIs,     // the change does not run and nothing is written
    };

    // One read-modify-write of the file, under the lock on its folder: rows, the list as this
    // process holds it, first become the file's rows when another program has written the file
    // since this process saw it (a file that the reader rejects, or a missing one, leaves rows as
    // they are, so that no write holds fewer rows than this process); then change runs on rows,
    // told whether they were read again, and rows are written. Returns the reader's message for a
    // rejected file, "" otherwise. When change or the write throws, rows keep what change did.
    using Change = std::function<void(CarList& rows, bool readAgain)>;
    std::string update(CarList& rows, const Change& change, RejectedFile whenRejected);

private:
    struct Version {
        platform::FileStamp stamp;
        std::string bytes;
        bool intact;  // the reader takes it
    };

    // saveCarList on the file, remembering the version written. A write of the bytes that the file
    // still holds since this process saw it (stillSeen: it holds the version seen_ names) leaves
    // the file alone, but fails where a write would.
    void write(const CarList& rows, bool stillSeen);

    std::string path_;
    std::optional<Version> seen_;
};

}  // namespace carlist
