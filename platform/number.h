#pragma once
#include <string>

namespace platform {

// Decimal text to an integer as the framework's conversion does: optional spaces before,
// an optional sign, decimal digits in the 32-bit range, or hexadecimal digits after "$" or
// "0x" that give a 32-bit pattern ("$FFFFFFFF" is -1); anything else, trailing blanks too,
// throws ConvertError.
int toInt(const std::string& text);

}  // namespace platform
