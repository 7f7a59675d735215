#pragma once
// What the copy benchmarks share: files of random bytes to copy, and /bin/cp as the reference.
#include <cstdint>
#include <fstream>
#include <random>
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

inline void writeRandomFile(const std::string& path, std::size_t size, std::mt19937_64& random)
{
    std::vector<std::uint64_t> words(size / sizeof(std::uint64_t));
    for (std::uint64_t& word : words)
        word = random();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(words.data()), std::streamsize(size));
}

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
