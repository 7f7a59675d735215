#pragma once
// The words of a command line, split as the command interpreter splits a batch line, and the
// command line that cmd's own arguments stand for.
#include "platform/command_words.h"

#include <span>
#include <string>

namespace cmd {

using platform::splitWords;
using platform::Word;

// The command line that cmd's own arguments stand for. Each argument is a word: one that is
// empty or holds a blank is put in quotes, unless it holds a double quote already, and is then
// the command line text as the caller wrote it.
std::string commandLineOf(std::span<const std::string> arguments);

}  // namespace cmd
