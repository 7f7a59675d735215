/*
 * Checks how one language section of a readme becomes the lines shown: the non-empty keys 1 to 100
 * in key order, trimmed and unquoted, with the section name matched without regard to case and
 * each line cut to 2047 characters.
 */
#include "installer/core/readme.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using installer::readmeLines;
using testing::ElementsAre;

TEST(ReadmeLines, AreTheNonEmptyKeysOneToOneHundredOfTheSectionInKeyOrder)
{
    const std::string readme = "[english]\r\n1=other language\r\n"
                               "[deutsch]\r\n4=vierte\r\n1=erste\r\n2=  \"zweite\"  \r\n3=   \r\n"
                               "100=hundertste\r\n101=nie\r\n5=\xA0\r\n";
    // Key 4 comes before key 1 in the file but after key 2 in the result. "3=" holds only blanks
    // and is dropped, 101 lies past the range, and the byte 0xA0 comes back as U+00A0 and counts
    // as text.
    EXPECT_THAT(readmeLines(readme, "deutsch"), ElementsAre("erste", "zweite", "vierte", "\u00A0", "hundertste"));
    EXPECT_THAT(readmeLines(readme, "Deutsch"), ElementsAre("erste", "zweite", "vierte", "\u00A0", "hundertste"));
    // A section that is missing gives an empty list.
    EXPECT_THAT(readmeLines(readme, "cesky"), ElementsAre());
}

TEST(ReadmeLines, ReadAtMost2047CharactersOfALine)
{
    const std::string readme = "[deutsch]\r\n1=" + std::string(3000, 'x') + "\r\n";
    // A 3000-character value is cut to its first 2047 characters.
    EXPECT_EQ(readmeLines(readme, "deutsch").at(0).size(), 2047u);
}

}  // namespace
