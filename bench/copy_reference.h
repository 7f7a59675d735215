#pragma once
// The reference of the copy benchmarks: /bin/cp, started once for each file.
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char** environ;

namespace bench {

// Copies of files, source and target as host paths.
using FileCopies = std::vector<std::pair<std::string, std::string>>;

// Copies one file with /bin/cp in a process of its own, as a person would copy it.
inline void runCp(const std::string& source, const std::string& target)
{
    const char* argv[] = {"/bin/cp", source.c_str(), target.c_str(), nullptr};
    pid_t child;
    int status;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
        ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("cp failed for " + target);
}

inline void runCp(const FileCopies& copies)
{
    for (const auto& [source, target] : copies)
        runCp(source, target);
}

}  // namespace bench
