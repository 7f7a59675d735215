#pragma once
// The commands the interpreter knows itself, each with the Windows semantics of the forms that
// the setup-package build batch uses. Each returns its exit code; a failure is written to
// standard error.
#include "cmd/arguments.h"
#include "cmd/console.h"

namespace cmd {

// xcopy source target [/e]: the files of a folder into the target folder, which is created;
// with /e the whole tree, empty folders included.
int copyTree(const Arguments& arguments, Console& console);

// cd folder
int changeFolder(const Arguments& arguments, Console& console);

// rmdir folder... [/s] [/q]: an empty folder, or with /s the whole tree (asked first without /q).
int removeFolders(const Arguments& arguments, Console& console);

// copy [/b] source [+ source...] target: the sources joined byte for byte.
int copyFiles(const Arguments& arguments, Console& console);

// del file...
int deleteFiles(const Arguments& arguments, Console& console);

// ren entry newname: a new name in the same folder.
int renameEntry(const Arguments& arguments, Console& console);

// move entry target: into a target folder, or onto a target name.
int moveEntry(const Arguments& arguments, Console& console);

}  // namespace cmd
