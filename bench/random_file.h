#pragma once
// Files of random bytes, which no archiver can shrink.
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace bench {

inline void writeRandomFile(const std::string& path, std::size_t size, std::mt19937_64& random)
{
    std::vector<std::uint64_t> words(size / sizeof(std::uint64_t));
    for (std::uint64_t& word : words)
        word = random();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(words.data()), std::streamsize(size));
}

}  // namespace bench
