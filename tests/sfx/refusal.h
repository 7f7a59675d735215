#pragma once
// The reason a package part is refused for, as a test checks it.
#include "sfx/package_error.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// The message of the PackageError that call throws; "" and a test failure when it throws none.
template <typename Call>
std::string refusalOf(Call call)
{
    try {
        call();
    } catch (const sfx::PackageError& error) {
        return error.what();
    }
    ADD_FAILURE() << "accepted";
    return "";
}

}  // namespace testing_support
