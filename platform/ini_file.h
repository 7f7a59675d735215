#pragma once
// Initialisation files with the private-profile semantics: one value per call, or several of one
// section in one pass. The files are Windows-1252; names and values are UTF-8 here.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The value of key in section: the text after the first "=", blanks (spaces and tabs) at both
// ends removed and one pair of enclosing double or single quotes dropped, at most 2047
// characters. Section ("[name]") and key are matched without regard to ASCII case, blanks around
// them ignored; the first matching section and key win. A missing file, section or key gives "".
std::string readIniString(const std::string& path, const std::string& section, const std::string& key);

// Sets key in section: keeps every other line and its order, replaces the value of the first
// matching key, or adds the key after the last non-blank line of the section, or the section at
// the end of the file; creates the file. Every line ends in CR LF. Throws FileCreateError when
// the file cannot be written (for instance when its folder is missing), FileOpenError when an
// existing file cannot be read.
void writeIniString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value);

// The same reading rules over a file's content, for tests and fuzzing.
std::string readIniStringFrom(const std::string& content, const std::string& section, const std::string& key);

// The values of several keys of one section by the rules of readIniString, in one pass over the
// lines of a file's bytes; the keys differ from each other even when case is ignored.
class IniSectionReader {
public:
    IniSectionReader(std::string section, const std::vector<std::string>& keys);

    // Takes the file's next line; false once no later line can change a value: the section has
    // ended or every key has been found.
    bool take(std::string_view line);

    // Takes the lines of a LineReader or FileLineReader as far as they matter.
    template <class Lines>
    void takeAll(Lines& lines)
    {
        for (std::optional<std::string_view> line; (line = lines.next()) && take(*line);) {
        }
    }

    // The value of each key in the order given, "" for a missing one.
    const std::vector<std::string>& values() const { return values_; }

private:
    struct IgnoringCase {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::string section_;
    bool inSection_ = false;
    std::map<std::string, std::size_t, IgnoringCase> keyIndex_;
    std::size_t longestKey_ = 0;
    std::vector<std::string> values_;
    std::vector<bool> found_;
    std::size_t missing_;
};

}  // namespace platform
