#pragma once
// Files of nothing but line breaks, of either kind: what a hostile file holds to make a reader
// keep something for each of its lines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testing_support {

struct LineBreakCase {
    const char* name;
    char lineBreak;
};

inline void PrintTo(const LineBreakCase& c, std::ostream* out)
{
    *out << c.name;
}

inline auto bareLineBreakCases()
{
    return testing::Values(LineBreakCase{"CarriageReturns", '\r'}, LineBreakCase{"LineFeeds", '\n'});
}

inline std::string lineBreakCaseName(const testing::TestParamInfo<LineBreakCase>& info)
{
    return info.param.name;
}

}  // namespace testing_support
