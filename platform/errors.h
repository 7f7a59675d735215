#pragma once
// The run time's and the framework's errors, with the wording the user sees in the error box.
#include <stdexcept>
#include <string>

namespace platform {

// Base of every error that a handler guard shows in the default error box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A folder that cannot be created: "I/O error N" with the Windows error number.
class InOutError : public Error {
public:
    explicit InOutError(int windowsErrorCode);
    int code() const { return code_; }

private:
    int code_;
};

// "Cannot create file "<path>"", with the Windows error number of the cause, which the message
// does not show.
class FileCreateError : public Error {
public:
    FileCreateError(const std::string& path, int windowsErrorCode);
    const std::string& path() const { return path_; }
    int code() const { return code_; }

private:
    std::string path_;
    int code_;
};

// "Cannot open file "<path>"".
class FileOpenError : public Error {
public:
    explicit FileOpenError(const std::string& path);
};

// "'<text>' is not a valid integer value".
class ConvertError : public Error {
public:
    explicit ConvertError(const std::string& text);
};

// "List index out of bounds (<index>)".
class ListIndexError : public Error {
public:
    explicit ListIndexError(long long index);
};

// The Windows error numbers of the causes that a person is told in words: a write over a
// read-only file or a folder, or into a folder this user may not write in; no room on the disk; a
// folder that cannot be made because a file of its name stands there.
inline constexpr int kErrorAccessDenied = 5;
inline constexpr int kErrorDiskFull = 112;
inline constexpr int kErrorAlreadyExists = 183;

// The Windows error number that stands for a POSIX errno value in an InOutError.
int windowsErrorCodeFor(int posixErrno);

}  // namespace platform
