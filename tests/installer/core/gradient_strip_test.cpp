/*
 * Checks one colour channel of the strip, from 255 at column 0 to 192 at column 160.
 */
#include "installer/core/gradient_strip.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(GradientChannel, GoesFromWhiteToSilverWithTheStepOfASingleFloat)
{
    // Column 1 gives 255 - 63/160, about 254.6, and is expected as 255, so values are rounded.
    const std::pair<int, int> columns[] = {{0, 255}, {1, 255}, {2, 254}, {3, 254}, {4, 253}, {40, 239},
                                           {80, 223}, {120, 208}, {160, 192}};
    for (const auto& [column, grey] : columns)
        EXPECT_EQ(installer::gradientChannel(255, 192, column), grey) << "column " << column;
}

}  // namespace
