/*
 * Tests the line files: saveLines writes UTF-8 lines as Windows-1252 bytes with CRLF after each
 * one, and loadLines and loadFirstLines read them back into UTF-8, taking CRLF, CR or LF as a line
 * break.
 */
#include "platform/text_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using platform::loadFirstLines;
using platform::loadLines;
using platform::saveLines;
using testing_support::TempFolder;

namespace {

TEST(SaveLines, EndsEveryLineInCrLfInWindows1252)
{
    TempFolder game;
    saveLines(game.path() + "setup.ini", {"Z\u00FCrich, Velmo", "", "car.4ds"});
    // ü is two bytes in UTF-8 but the single byte 0xFC in Windows-1252; the empty line still gets
    // its own CRLF.
    EXPECT_EQ(game.readFile("setup.ini"), "Z\xFCrich, Velmo\r\n\r\ncar.4ds\r\n");
}

TEST(SaveLines, WritesAnEmptyFileForNoLines)
{
    TempFolder game;
    game.writeFile("12.txt", "old\r\n");
    saveLines(game.path() + "12.txt", {});
    EXPECT_EQ(game.readFile("12.txt"), "");
}

TEST(LoadLines, SplitsAtCrLfOrCrLf)
{
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    // CRLF counts as one break and a lone CR or LF as another, so "\n\r" makes two breaks and
    // "a\r\r\n" gives a and then an empty line; a final break adds no empty line.
    const std::vector<Case> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"", {}},
        {"Z\xFCrich\n", {"Z\u00FCrich"}},
    };
    TempFolder game;
    for (const Case& c : cases) {
        game.writeFile("lines.txt", c.content);
        // The file is asked for in a different case than it was written in, so the lookup must
        // ignore case.
        EXPECT_EQ(loadLines(game.path() + "LINES.TXT"), c.lines) << testing::PrintToString(c.content);
    }
}

TEST(LoadLines, SplitsLinesThatCrossTheBlocksOfTheRead)
{
    TempFolder game;
    // Line breaks just before, on and after every length of a read that is a power of two.
    for (std::size_t length = 1; length <= (1u << 18); length *= 2)
        for (const std::size_t lineLength : {length - 1, length, length + 1})
            for (const char* lineBreak : {"\r\n", "\r", "\n", "\r\r"}) {
                // At each block boundary a CRLF may be split between two reads, yet it must still
                // count as one break; splitLines on the whole content gives the expected lines.
                const std::string content = std::string(lineLength, 'a') + lineBreak + "b\r\nc";
                game.writeFile("lines.txt", content);
                EXPECT_EQ(loadLines(game.path() + "lines.txt"), platform::splitLines(content))
                    << lineLength << " " << testing::PrintToString(lineBreak);
            }
}

TEST(LoadFirstLines, StopsAfterTheCountOfLines)
{
    struct Case {
        std::size_t count;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {0, {}}, {2, {"a", ""}}, {3, {"a", "", "Z\u00FCrich"}}, {9, {"a", "", "Z\u00FCrich"}}};
    TempFolder game;
    game.writeFile("setup.ini", "a\r\n\nZ\xFCrich\r");
    for (const Case& c : cases)
        EXPECT_EQ(loadFirstLines(game.path() + "setup.ini", c.count), c.lines) << c.count;
}

}  // namespace
