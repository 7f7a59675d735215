#pragma once
// Windows-1252, the code page of every text file and of the car list file.
#include <optional>
#include <string>

namespace platform {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined map to the C1
// control of the same number, as Windows does, so that every byte survives a round trip.
std::string cp1252ToUtf8(const std::string& bytes);

// UTF-8 to Windows-1252 bytes; a character that Windows-1252 cannot hold becomes "?".
// Invalid UTF-8 sequences become "?" as well.
std::string utf8ToCp1252(const std::string& text);

// The first character of the text that Windows-1252 cannot hold, as its UTF-8 bytes (for an
// invalid UTF-8 sequence, the bytes of that sequence); nullopt when the text can be stored as it is.
std::optional<std::string> firstCharacterOutsideCp1252(const std::string& text);

// The text as a Windows-1252 file holds it, back in UTF-8: what utf8ToCp1252 turns into "?" is "?".
std::string asStoredInCp1252(const std::string& text);

// The UTF-8 bytes of one Unicode scalar value (no surrogate, at most U+10FFFF).
std::string utf8Of(char32_t character);

}  // namespace platform
