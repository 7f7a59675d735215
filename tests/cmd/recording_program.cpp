// A stand-in for an outside program such as 7z. It writes "arguments.txt" into its current
// folder: "program <its path>", "folder <the current folder>", one "argument <text>" line per
// argument, then one "entry <relative path>" line for everything below the current folder (a
// folder with a closing "/"), sorted. It says on standard output that it ran and exits with
// the number of its arguments.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        const std::string name = fs::relative(entry.path(), ".").string();
        entries.insert(entry.is_directory() && !entry.is_symlink() ? name + "/" : name);
    }
    std::ofstream record("arguments.txt", std::ios::binary | std::ios::trunc);
    record << "program " << argv[0] << "\nfolder " << fs::current_path().string() << '\n';
    for (int i = 1; i < argc; ++i)
        record << "argument " << argv[i] << '\n';
    for (const std::string& entry : entries)
        record << "entry " << entry << '\n';
    std::cout << "recording program ran with " << argc - 1 << " arguments" << std::endl;
    return argc - 1;
}
