#pragma once
// The backup of a game file before a car's file goes over it, as both programs make it.
#include "platform/errors.h"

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

// Copies the game file to backup, overwriting an earlier backup. A game file that does not exist
// leaves nothing to keep: a stock car need not have every kind of file. Throws BackupError when
// the file exists and the copy fails (a read-only backup of that name, a full disk).
void backUpGameFile(const std::string& file, const std::string& backup);

}  // namespace cardata
