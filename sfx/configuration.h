#pragma once
// The self-extractor's configuration: lines of the form Key="Value".
#include <string>
#include <string_view>

namespace sfx {

// The value of RunProgram in the configuration text (the lines between the markers). Each line
// is blank, a comment starting with ";", or Key="Value" with blanks allowed around the key and
// the "="; keys are matched without regard to ASCII case and the first RunProgram wins. In a
// value, \" stands for a double quote and \\ for a backslash; any other backslash is itself.
// Throws PackageError for a line of another form and when no RunProgram is given.
std::string runProgramOf(std::string_view configuration);

}  // namespace sfx
