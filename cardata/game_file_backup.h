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

// What a backup did with a game file.
enum class BackupOutcome {
    Kept,           // copied to the backup
    NothingToKeep,  // the stock car has no such file
    CarsOwn,        // a car's file, not the game's: the earlier backup stays
    CarsOwnUnkept,  // a car's file, not the game's, and no backup of that name holds anything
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

    // Copies the game file to backup, overwriting an earlier backup, before incoming (the car's
    // file of that kind, empty for none) goes over it. A game file that does not exist leaves
    // nothing to keep (a stock car need not have every kind of file). One of these, or one that
    // holds incoming's bytes already, as after a swap or install of an earlier run, is a car's own:
    // keeping it would keep nothing and lose the stock file of the earlier backup, where there is
    // one. Throws BackupError when the file exists and the copy fails (a read-only backup of that
    // name, a full disk).
    BackupOutcome backUp(const std::string& gameFile, const std::string& backup, const std::string& incoming) const;

private:
    std::set<std::string> hostPaths_;
};

}  // namespace cardata
