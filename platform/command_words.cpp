/*
 * Splits a batch line into words at blanks outside quotes, drops the quote characters, and marks
 * each word that held one.
 */
#include "platform/command_words.h"

namespace platform {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<Word> splitWords(std::string_view line)
{
    std::vector<Word> words;
    for (std::size_t i = 0; i < line.size();) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        Word word;
        // A blank ends the word only outside quotes. For example, a"b c"d is one quoted word, "ab
        // cd", and "" gives an empty quoted word.
        for (bool insideQuotes = false; i < line.size() && (insideQuotes || !isBlank(line[i])); ++i) {
            if (line[i] == '"') {
                insideQuotes = !insideQuotes;
                word.quoted = true;
            } else {
                word.text += line[i];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace platform
