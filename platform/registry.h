#pragma once
// Read-only stand-in for HKEY_LOCAL_MACHINE: the Wine prefix's system.reg.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The registry's value types by their Windows numbers; "hex(n):" data may carry any other.
enum class RegistryType : std::uint32_t { String = 1, ExpandString = 2, Binary = 3, DoubleWord = 4, MultiString = 7 };

struct RegistryValue {
    RegistryType type;
    std::string bytes;

    bool operator==(const RegistryValue&) const = default;
};

// A value under HKEY_LOCAL_MACHINE\key, read from $WINEPREFIX/system.reg (default ~/.wine).
// The key is looked up as given and, where it lacks the value, as its "Software\Wow6432Node"
// twin; key and value names are matched without regard to ASCII case. Its type and raw bytes,
// NUL bytes included:
// - "hex:" data is binary, "hex(n):" data of type n: its bytes;
// - a double word ("dword:"): its four bytes, lowest first;
// - a string ("..." or "str:", "str(n):" of type n): its text in Windows-1252, without a
//   closing NUL.
// Absent prefix, key or value, or data of another form: nullopt.
std::optional<RegistryValue> readMachineValue(const std::string& key, const std::string& valueName);

// The same lookup over the content of a system.reg file, for tests and fuzzing.
std::optional<RegistryValue> readRegistryValueFrom(const std::string& systemReg, const std::string& key,
                                                   const std::string& valueName);

}  // namespace platform
