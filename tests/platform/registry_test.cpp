/*
 * Tests lookups in a registry saved as text: readRegistryValueFrom searches given text for one
 * value of one key and returns its type and raw bytes, and readMachineValue does the same on
 * system.reg in the folder named by WINEPREFIX. Names match in any case, keys below Wow6432Node
 * are found by their plain name, and only the named key itself is searched, never its parent or
 * its subkeys.
 */
#include "platform/registry.h"

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::ScopedVariable;
using testing_support::TempFolder;

namespace {

// Holds each form the reader must handle: a hex list continued by a trailing backslash, typed
// values, escapes in names and strings, an @ default value, and comment and # lines that must be
// skipped.
const std::string systemReg = R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\Illusion Softworks\\Mafia] 1700000000
#time=1da1a2b3c4d5e6f
"count"=dword:0000011a
"idir"=hex:43,3a,5c,47,61,6d,65,73,5c,\
  4d,61,66,69,61,5c,00
"title"="Mafia \"The City of Lost Heaven\""

[Software\\Illusion Softworks\\Mafia\\Setup] 1700000000
"lang"=str:"english"

[Software\\Wow6432Node\\Illusion Softworks\\Mafia 2] 1700000000
"idir"=hex:44,3a,5c
"paths"=hex(7):43,00,00
"size"=hex(b):01,00,00,00,00,00,00,00

[Software\\Esc\x41ped\\Key] 1700000000
"va\\lue"=str(2):"M\xfcller"
@="default"
)";

TEST(ReadRegistryValue, FindsTheValueOfAKeyInSystemReg)
{
    struct Case {
        std::string key;
        std::string value;
        std::optional<RegistryValue> read;
    };
    using enum RegistryType;
    // Bytes are compared raw: strings built with a length keep their NUL bytes, and dword:0000011a
    // is stored little-endian as 1a 01 00 00.
    const std::vector<Case> cases = {
        {"Software\\Illusion Softworks\\Mafia", "idir", RegistryValue{Binary, std::string("C:\\Games\\Mafia\\\0", 16)}},
        {"SOFTWARE\\illusion softworks\\MAFIA", "IDir", RegistryValue{Binary, std::string("C:\\Games\\Mafia\\\0", 16)}},
        {"Software\\Illusion Softworks\\Mafia 2", "idir", RegistryValue{Binary, "D:\\"}},  // below Wow6432Node
        {"Software\\Illusion Softworks\\Mafia 2", "paths", RegistryValue{MultiString, std::string("C\0\0", 3)}},
        {"Software\\Illusion Softworks\\Mafia 2", "size", RegistryValue{RegistryType{0xb}, std::string("\x01\0\0\0\0\0\0\0", 8)}},
        {"Software\\Illusion Softworks\\Mafia", "count", RegistryValue{DoubleWord, std::string("\x1a\x01\0\0", 4)}},
        {"Software\\Illusion Softworks\\Mafia", "title", RegistryValue{String, "Mafia \"The City of Lost Heaven\""}},
        {"Software\\Illusion Softworks\\Mafia\\Setup", "lang", RegistryValue{String, "english"}},
        {"Software\\EscAped\\Key", "va\\lue", RegistryValue{ExpandString, "M\xFCller"}},
        {"Software\\EscAped\\Key", "", RegistryValue{String, "default"}},
        {"Software\\Illusion Softworks\\Mafia", "lang", std::nullopt},  // a value of a subkey
        {"Software\\Illusion Softworks", "idir", std::nullopt},
        {"Software\\Illusion Softworks\\Mafia 3", "idir", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readRegistryValueFrom(systemReg, c.key, c.value), c.read) << c.key << " " << c.value;
}

TEST(ReadRegistryValue, ReadsNothingFromAFileOfAnotherKind)
{
    // The key and the value both match, yet nothing is read, so the file's header line must be the
    // expected one.
    const std::string regeditExport = "REGEDIT4\n\n[Software\\Illusion Softworks\\Mafia]\n\"idir\"=hex:43\n";
    EXPECT_EQ(readRegistryValueFrom(regeditExport, "Software\\Illusion Softworks\\Mafia", "idir"), std::nullopt);
}

TEST(ReadMachineValue, ReadsSystemRegOfTheWinePrefix)
{
    TempFolder prefix;
    prefix.writeFile("system.reg", systemReg);
    {
        ScopedVariable winePrefix("WINEPREFIX", prefix.path());
        EXPECT_EQ(readMachineValue("Software\\Illusion Softworks\\Mafia 2", "idir"), (RegistryValue{RegistryType::Binary, "D:\\"}));
    }
    // A prefix folder without system.reg gives nullopt instead of failing.
    ScopedVariable winePrefix("WINEPREFIX", prefix.path() + "missing");
    EXPECT_EQ(readMachineValue("Software\\Illusion Softworks\\Mafia 2", "idir"), std::nullopt);
}

}  // namespace
