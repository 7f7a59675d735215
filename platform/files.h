#pragma once
// File functions with Windows semantics; every path goes through hostPath().
#include "platform/file_stamp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Copies source over target (overwriting it) through a temporary file and a rename, so an
// interrupted copy never leaves half a file; the copy keeps the source's permission bits and
// modification time. Never throws: false for a missing source or one that is no plain file (a
// folder, a FIFO: refused at once), an empty name, a missing target folder, a target that is a
// folder or a read-only file (without any write permission bit, left as it is, as Windows
// refuses to write over it), or a copy of a file onto itself (under any name).
bool copyFile(const std::string& source, const std::string& target);

// Whether both paths name the same existing file, under any names.
bool isSameFile(const std::string& first, const std::string& second);

// Whether both paths name plain files that hold the same bytes; false where either cannot be
// opened. Throws FileOpenError when a file fails while it is being read.
bool haveSameContents(const std::string& first, const std::string& second);

// Joins the sources byte for byte, in their order, into a file that replaces target, written
// as copyFile writes; the target takes the permission bits of the first source, so a program
// joined from an executable module stays executable, and the target of one source alone keeps
// that source's modification time, as a copy does. A target that is one of the sources is
// replaced by the joined bytes. Never throws: false for no source, a missing source, an empty
// name, a missing target folder, or a target that is a folder or a read-only file.
bool joinFiles(const std::vector<std::string>& sources, const std::string& target);

// Deletes a plain file; false when there is none or it cannot be deleted.
bool deleteFile(const std::string& path);

bool fileExists(const std::string& path);  // a plain file (not a folder)
bool directoryExists(const std::string& path);

// Creates one folder level; throws InOutError when it cannot (also when it exists already).
void createDirectory(const std::string& path);

// The byte size of the named file as a directory search reports it; 0 for a missing file
// and for a folder.
std::int64_t fileSizeByName(const std::string& path);

// The stamp of a plain file; nullopt when there is none.
std::optional<FileStamp> fileStamp(const std::string& path);

// The plain files of a folder, names only, sorted without regard to case, those with a leading
// "." too; empty for a missing folder.
std::vector<std::string> listFiles(const std::string& folder);

// The sub-folders of a folder (links to folders too), in the same order as listFiles; those that
// this host hides (leading ".") are left out, as a person browsing its folders expects.
std::vector<std::string> listFolders(const std::string& folder);

}  // namespace platform
