#pragma once
// Read-only stand-in for HKEY_LOCAL_MACHINE: the Wine prefix's system.reg.
#include <optional>
#include <string>

namespace platform {

// The raw bytes of a value under HKEY_LOCAL_MACHINE\key, NUL bytes included, read from
// $WINEPREFIX/system.reg (default ~/.wine). The key is looked up as given and, where it lacks
// the value, as its "Software\Wow6432Node" twin; key and value names are matched without regard
// to ASCII case. What the bytes are, by the value's type:
// - binary and other "hex:" / "hex(n):" data: its bytes;
// - a double word ("dword:"): its four bytes, lowest first;
// - a string ("..." or "str:" / "str(n):"): its text in Windows-1252, without a closing NUL.
// Absent prefix, key or value, or data of another form: nullopt.
std::optional<std::string> readMachineValue(const std::string& key, const std::string& valueName);

// The same lookup over the content of a system.reg file, for tests and fuzzing.
std::optional<std::string> readRegistryValueFrom(const std::string& systemReg, const std::string& key,
                                                 const std::string& valueName);

}  // namespace platform
