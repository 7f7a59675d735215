/*
 * Builds the messages the user sees for each framework error type, and maps POSIX errno values to
 * the Windows error numbers that an InOutError carries.
 */
#include "platform/errors.h"

#include <cerrno>

namespace platform {

InOutError::InOutError(int windowsErrorCode)
    : Error("I/O error " + std::to_string(windowsErrorCode)), code_(windowsErrorCode)
{
}

FileCreateError::FileCreateError(const std::string& path, int windowsErrorCode)
    : Error("Cannot create file \"" + path + "\""), path_(path), code_(windowsErrorCode)
{
}

FileOpenError::FileOpenError(const std::string& path) : Error("Cannot open file \"" + path + "\"") {}

ConvertError::ConvertError(const std::string& text) : Error("'" + text + "' is not a valid integer value") {}

// A negative index keeps its sign: -1 gives "List index out of bounds (-1)".
ListIndexError::ListIndexError(long long index)
    : Error("List index out of bounds (" + std::to_string(index) + ")")
{
}

int windowsErrorCodeFor(int posixErrno)
{
    // Several errno values share one number, so EPERM and EROFS both give kErrorAccessDenied; any
    // errno not listed, such as EIO, gives the general failure number.
    switch (posixErrno) {
    case ENOENT:
    case ENOTDIR:
        return 3;  // ERROR_PATH_NOT_FOUND
    case EACCES:
    case EPERM:
    case EROFS:
        return kErrorAccessDenied;
    case ENOSPC:
    case EDQUOT:
        return kErrorDiskFull;
    case EEXIST:
        return kErrorAlreadyExists;
    case ENAMETOOLONG:
        return 206;  // ERROR_FILENAME_EXCED_RANGE
    default:
        return 31;  // ERROR_GEN_FAILURE
    }
}

}  // namespace platform
