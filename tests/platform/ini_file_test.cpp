/*
 * Checks the INI reading and writing functions against tables of file contents. readIniStringFrom
 * parses text held in memory, while readIniString and writeIniString go through a file named by a
 * backslashed path that is matched to the folder without regard to case. Each row pairs one input
 * with its exact result, so each row states one rule of lookup, trimming, quoting or rewriting.
 * Writing puts CRLF line breaks in the file, changes only the first matching key and adds a
 * missing key or section. A missing folder raises FileCreateError.
 */
#include "platform/ini_file.h"

#include "platform/errors.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <optional>

using namespace platform;
using testing_support::TempFolder;

namespace {

TEST(ReadIniString, FollowsTheProfileRules)
{
    struct Case {
        std::string content;
        std::string section;
        std::string key;
        std::string value;
    };
    // This value is longer than the reader keeps; its row expects only the first 2047 characters
    // back.
    const std::string longValue(3000, 'x');
    // Section and key names match without regard to case. Spaces and tabs around names and values
    // are dropped, and one pair of matching quotes is stripped, while an unmatched quote stays.
    // The first '=' splits the line. The first matching key in the first matching section wins. A
    // key outside any section, in another section, or absent gives an empty string, and lines
    // without '=' are skipped. Bare LF and bare CR end lines too. Single bytes in the file come
    // back as their UTF-8 characters.
    const std::vector<Case> cases = {
        {"[7zip]\r\npath=C:\\7-Zip\\\r\n", "7zip", "path", "C:\\7-Zip\\"},
        {"[Language]\r\nLANG=en\r\n", "language", "Lang", "en"},
        {"  [ deutsch ]  \r\n  1  =  Hallo Welt  \r\n", "deutsch", "1", "Hallo Welt"},
        {"[s]\r\n\tk\t=\tv\t\r\n", "s", "k", "v"},
        {"[s]\r\nk=\"quoted text\"\r\n", "s", "k", "quoted text"},
        {"[s]\r\nk= ' padded ' \r\n", "s", "k", " padded "},
        {"[s]\r\nk=\"mixed'\r\n", "s", "k", "\"mixed'"},
        {"[s]\r\nk=\"\r\n", "s", "k", "\""},
        {"[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
        {"[s]\r\nk=\r\n", "s", "k", ""},
        {"[s]\r\nno equals sign\r\nk=v\r\n", "s", "k", "v"},
        {"[s]\r\nk=first\r\nk=second\r\n[S]\r\nk=third\r\n", "s", "k", "first"},
        {"[a]\r\nx=1\r\n[b]\r\ny=2\r\n", "a", "y", ""},
        {"k=outside\r\n[s]\r\n", "s", "k", ""},
        {"[s]\r\nk=v\r\n", "missing", "k", ""},
        {"[s]\r\nk=v\r\n", "s", "missing", ""},
        {"[s]\nk=lf\n", "s", "k", "lf"},
        {"[s]\rk=cr\r", "s", "k", "cr"},
        {"[s]\r\nk=" + longValue + "\r\n", "s", "k", longValue.substr(0, 2047)},
        {"[fran\xE7" "ais]\r\n1=Bonne journ\xE9" "e\r\n", "fran\u00E7ais", "1", "Bonne journ\u00E9e"},
        {"[deutsch]\r\n2=\xA0\r\n", "deutsch", "2", "\u00A0"},  // a readme's empty line
    };
    for (const Case& c : cases)
        EXPECT_EQ(readIniStringFrom(c.content, c.section, c.key), c.value) << testing::PrintToString(c.content);
}

TEST(ReadIniString, ReadsTheNamedFileAndGivesNothingWithoutOne)
{
    TempFolder game;
    game.writeFile("Tolvane/Tolvane.ini", "[language]\r\nlang=cs\r\n");
    // The file is found under a backslashed path of another case; a missing file gives an empty
    // string, not an error.
    EXPECT_EQ(readIniString(game.path() + "tolvane\\tolvane.ini", "language", "lang"), "cs");
    EXPECT_EQ(readIniString(game.path() + "tolvane\\missing.ini", "language", "lang"), "");
}

TEST(WriteIniString, ChangesOneValueAndKeepsEverythingElse)
{
    struct Case {
        std::optional<std::string> before;  // no file for nullopt
        std::string section;
        std::string key;
        std::string value;
        std::string after;
    };
    // A second duplicate key is left untouched. The changed line keeps the file's spelling of the
    // key but loses its spaces. A new key goes after the section's last key line, before the blank
    // line ahead of the next section. A new section goes at the end. Comments and loose lines
    // survive, LF breaks become CRLF, and UTF-8 text is written back as single bytes.
    const std::vector<Case> cases = {
        {std::nullopt, "7zip", "path", "C:\\7-Zip\\", "[7zip]\r\npath=C:\\7-Zip\\\r\n"},
        {"[a]\r\nk=old\r\nx=1\r\n", "a", "k", "new", "[a]\r\nk=new\r\nx=1\r\n"},
        {"[A]\r\n K =old\r\n", "a", "k", "new", "[A]\r\nK=new\r\n"},
        {"[a]\r\nk=1\r\nk=2\r\n", "a", "k", "3", "[a]\r\nk=3\r\nk=2\r\n"},
        {"[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "k", "v", "[a]\r\nx=1\r\nk=v\r\n\r\n[b]\r\ny=2\r\n"},
        {"[a]\r\n", "a", "k", "v", "[a]\r\nk=v\r\n"},
        {"[a]\r\nx=1\r\n", "b", "k", "v", "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},
        {"; note\nloose line\n[a]\nx=1\n", "a", "x", "2", "; note\r\nloose line\r\n[a]\r\nx=2\r\n"},
        {"", "s", "k", "M\u00FCller", "[s]\r\nk=M\xFCller\r\n"},
    };
    for (const Case& c : cases) {
        TempFolder game;
        if (c.before)
            game.writeFile("settings.ini", *c.before);
        writeIniString(game.path() + "Settings.ini", c.section, c.key, c.value);
        // The file is read back under the name it already had, so an existing file must be
        // rewritten in place rather than a second one made in the given case.
        EXPECT_EQ(game.readFile(c.before ? "settings.ini" : "Settings.ini"), c.after)
            << testing::PrintToString(c.before);
    }
}

TEST(WriteIniString, ThrowsFileCreateErrorWhenTheFolderIsMissing)
{
    TempFolder game;
    try {
        writeIniString(game.path() + "tolvane\\tolvane.ini", "language", "lang", "en");
        FAIL() << "written without a folder";
    } catch (const FileCreateError& error) {
        // The message shows the path as mapped for the host, with forward slashes, not as it was
        // given.
        EXPECT_EQ(error.what(), "Cannot create file \"" + game.path() + "tolvane/tolvane.ini\"");
    }
}

}  // namespace
