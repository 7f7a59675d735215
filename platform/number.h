#pragma once
#include <string>

namespace platform {

// Decimal text to an integer as the framework's conversion does: optional blanks before,
// an optional sign, decimal digits (or "$"/"0x" hexadecimal); anything else throws ConvertError.
int toInt(const std::string& text);

}  // namespace platform
