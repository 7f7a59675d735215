/*
 * Computes one channel of a gradient column by stepping evenly from start to end.
 */
#include "installer/core/gradient_strip.h"

#include <cmath>

namespace installer {

int gradientChannel(int start, int end, int column)
{
    // Column 0 always gives start unchanged.
    const auto step = static_cast<float>(static_cast<long double>(end - start) / (kGradientColumns - 1));
    return static_cast<int>(std::nearbyint(start + column * static_cast<long double>(step)));
}

}  // namespace installer
