#pragma once
// A work folder that is the current folder of the test, the Wine drive "w:" leading to it, and
// the interpreter run over it with its console on strings.
#include "cmd/console.h"
#include "cmd/interpreter.h"
#include "cmd/words.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace cmd {

inline void PrintTo(const Word& word, std::ostream* out)
{
    *out << (word.quoted ? "quoted " : "") << '[' << word.text << ']';
}

}  // namespace cmd

namespace cmd_testing {

// Names a parameterised test after its case's name.
inline constexpr auto caseName = [](const auto& info) { return info.param.name; };

// Entries as TempFolder::entries() gives them: a name with a closing "/" is a folder.
using Entries = std::map<std::string, std::string>;

struct Outcome {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

class WorkFolder {
public:
    WorkFolder()
        : wineDrive_("WINEPREFIX", prefix_.path()),
          current_(work_.path()),
          shownPath_(std::filesystem::canonical(work_.path()).string())
    {
        std::filesystem::create_directories(prefix_.path() + "dosdevices");
        std::filesystem::create_directory_symlink(shownPath_, driveLink());
    }

    const testing_support::TempFolder& folder() const { return work_; }
    // The prefix's entry "dosdevices/w:", the link that makes the drive.
    std::string driveLink() const { return prefix_.path() + "dosdevices/w:"; }

    void place(const Entries& entries) const
    {
        for (const auto& [name, content] : entries) {
            if (name.back() == '/')
                std::filesystem::create_directories(work_.path() + name);
            else
                work_.writeFile(name, content);
        }
    }

    // The text with "{work}" replaced by the work folder's absolute path (no closing "/") and
    // "{drive link}" by driveLink().
    std::string withWorkFolder(std::string text) const
    {
        for (std::size_t at; (at = text.find("{work}")) != std::string::npos;)
            text.replace(at, 6, shownPath_);
        for (std::size_t at; (at = text.find("{drive link}")) != std::string::npos;)
            text.replace(at, 12, driveLink());
        return text;
    }

    // Runs each line as one command of a batch, the console's input holding input.
    Outcome runLines(const std::vector<std::string>& lines, const std::string& input = "") const
    {
        return run(input, [&](cmd::Interpreter& interpreter) {
            for (const std::string& line : lines)
                interpreter.runCommand(cmd::splitWords(withWorkFolder(line)));
        });
    }

    // Runs cmd's command line, given as the arguments after /c.
    Outcome runCommandLine(const std::vector<std::string>& arguments) const
    {
        return run("", [&](cmd::Interpreter& interpreter) {
            interpreter.runCommandLine(cmd::splitWords(cmd::commandLineOf(arguments)));
        });
    }

private:
    template <typename Steps>
    Outcome run(const std::string& input, const Steps& steps) const
    {
        std::istringstream in(input);
        std::ostringstream out, err;
        cmd::Console console(in, out, err);
        cmd::Interpreter interpreter(console);
        steps(interpreter);
        return {interpreter.exitCode(), out.str(), err.str()};
    }

    testing_support::TempFolder prefix_;
    testing_support::TempFolder work_;
    testing_support::ScopedVariable wineDrive_;
    testing_support::ScopedCurrentFolder current_;
    std::string shownPath_;
};

}  // namespace cmd_testing
