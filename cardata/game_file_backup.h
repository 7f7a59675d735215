#pragma once
// The backup of a game file before a car's file goes over it, as both programs make it, and the
// game files that a car's files went over during this run.
#include "platform/errors.h"

#include <set>
#include <string>

namespace cardata {

// A game file that the user asked to keep could not be saved; whoever backs it up stops before
// anything overwrites it.
class BackupError : public platform::Error {
public:
    explicit BackupError(const std::string& file);
    const std::string& file() const { return file_; }  // the game file, as shown to a person

private:
    std::string file_;
};

// The game files that this run of the program put a car's file over. They no longer hold the
// game's own files, so no backup takes them: a swap or install tried again after a failure keeps
// the backup of the stock car's files.
class ReplacedGameFiles {
public:
    // Notes a game file that a car's file has just been copied over.
    void add(const std::string& gameFile);

    // Under whatever case of its name the game file is given.
    bool contains(const std::string& gameFile) const;

    // Copies the game file to backup, overwriting an earlier backup. A game file that does not
    // exist leaves nothing to keep (a stock car need not have every kind of file), and one of these
    // is not the game's own: neither is backed up. Throws BackupError when the file exists and the
    // copy fails (a read-only backup of that name, a full disk).
    void backUp(const std::string& gameFile, const std::string& backup) const;

private:
    std::set<std::string> hostPaths_;
};

}  // namespace cardata
