/*
 * Checks the message wording of each platform error type and the mapping from POSIX errno values
 * to the Windows error numbers that the error codes carry.
 */
#include "platform/errors.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Errors, CarryTheWordingOfTheErrorBox)
{
    EXPECT_STREQ(InOutError(183).what(), "I/O error 183");
    EXPECT_STREQ(FileCreateError("C:/Mafia/setup.ini", kErrorDiskFull).what(),
                 "Cannot create file \"C:/Mafia/setup.ini\"");
    EXPECT_STREQ(FileOpenError("C:/Mafia/setup.ini").what(), "Cannot open file \"C:/Mafia/setup.ini\"");
    EXPECT_STREQ(ConvertError("abc").what(), "'abc' is not a valid integer value");
    EXPECT_STREQ(ListIndexError(5).what(), "List index out of bounds (5)");
}

TEST(Errors, MapPosixErrorsToWindowsErrorNumbers)
{
    struct Case {
        int posixErrno;
        int windowsCode;
    };
    // Two errno values can share one number, as ENOENT and ENOTDIR both give 3.
    for (const Case& c : {Case{ENOENT, 3}, Case{ENOTDIR, 3}, Case{EACCES, 5}, Case{EPERM, 5}, Case{EROFS, 5},
                          Case{EEXIST, 183}, Case{ENOSPC, 112}})
        EXPECT_EQ(windowsErrorCodeFor(c.posixErrno), c.windowsCode) << c.posixErrno;
}

}  // namespace
