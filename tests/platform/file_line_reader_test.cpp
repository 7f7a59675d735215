// Lines read from a file piece by piece split as a whole text splits, also where a line or a
// CR LF runs over the end of a piece read.
#include "platform/errors.h"
#include "platform/file_line_reader.h"
#include "platform/text_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::TempFolder;

namespace {

// Cases below are sized from this value so that breaks fall on the edges between pieces.
constexpr std::size_t kPieceBytes = 1 << 16;  // what the reader takes from the file at a time

// Collects every line that next returns until it returns nullopt.
std::vector<std::string> linesReadFrom(const std::string& path)
{
    platform::FileLineReader reader(path);
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = reader.next())
        lines.emplace_back(*line);
    return lines;
}

struct SplitCase {
    std::string name;
    std::string content;
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

class FileLineReaderSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(FileLineReaderSplit, GivesTheLinesOfTheWholeText)
{
    const TempFolder folder;
    folder.writeFile("Build.bat", GetParam().content);
    // The expected lines are those of splitting the whole text at once; the lowercase file is
    // opened under an uppercase name.
    EXPECT_EQ(linesReadFrom(folder.path() + "BUILD.BAT"), platform::splitLines(GetParam().content));
}

TEST_P(FileLineReaderSplit, PassesOverTheEmptyLinesOnRequest)
{
    const TempFolder folder;
    folder.writeFile("build.bat", GetParam().content);
    std::vector<std::string> expected = platform::splitLines(GetParam().content);
    // nextNonEmpty must give the same lines with the empty ones dropped.
    std::erase(expected, "");
    platform::FileLineReader reader(folder.path() + "build.bat");
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = reader.nextNonEmpty())
        lines.emplace_back(*line);
    EXPECT_EQ(lines, expected);
}

// At 65,535 bytes, a CR right after these letters is the last byte of the first piece, and its LF
// is the first byte of the next.
const std::string pieceOfLetters(kPieceBytes - 1, 'x');

INSTANTIATE_TEST_SUITE_P(
    Contents, FileLineReaderSplit,
    testing::Values(SplitCase{"CrLf", "a\r\nb\r\n"}, SplitCase{"LfWithoutAClosingBreak", "a\nb"},
                    SplitCase{"Cr", "a\rb\r"}, SplitCase{"EmptyLines", "a\r\n\r\nb"}, SplitCase{"LfCr", "a\n\rb"},
                    SplitCase{"CrCrLf", "a\r\r\n"}, SplitCase{"OneBreak", "\r\n"}, SplitCase{"Empty", ""},
                    SplitCase{"CrLfOverThePieceEnd", pieceOfLetters + "\r\nb\r\n"},
                    SplitCase{"CrAtThePieceEnd", pieceOfLetters + "\rb"},
                    SplitCase{"LineOverSeveralPieces", std::string(3 * kPieceBytes + 5, 'y') + "\nb"},
                    SplitCase{"LongLastLineWithoutABreak", "a\n" + std::string(2 * kPieceBytes, 'z')},
                    SplitCase{"BreakAsTheLastByteOfAPiece", std::string(kPieceBytes - 1, '\n') + "\n"},
                    SplitCase{"BreaksOverThePieceEnd", "a\r" + std::string(kPieceBytes, '\n') + "\r\nb\r\n"}),
    [](const auto& info) { return info.param.name; });

TEST(FileLineReader, RefusesAMissingFileAndAFolder)
{
    const TempFolder folder;
    folder.writeFile("sub/a.txt", "a");
    EXPECT_THROW(platform::FileLineReader(folder.path() + "missing.bat"), platform::FileOpenError);
    // A folder is refused at construction, just as a missing file is.
    EXPECT_THROW(platform::FileLineReader(folder.path() + "sub"), platform::FileOpenError);
}

}  // namespace
