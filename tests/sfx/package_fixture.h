#pragma once
// A folder in which setup packages are made as the build makes them (a tree packed by the real
// 7z, joined behind the built "7zS.sfx" with a configuration) and run as a player runs them.
#include "tests/support/temp_folder.h"

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_support {

// What lies below a folder: relative path ("/") to "file <bytes>", "program <bytes>" (owner may
// execute), "folder" or "link <target>".
using TreeListing = std::map<std::string, std::string>;
TreeListing listTree(const std::string& folder);

// The bytes of a file; throws when it cannot be read.
std::string bytesOf(const std::filesystem::path& path);

// An entry of an archive written entry by entry, for archives that 7z would not make.
struct CraftedEntry {
    enum class Kind { File, Folder, Link };
    std::string path;
    Kind kind;
    std::string contentOrTarget;
};

class PackageFixture {
public:
    // The module's configuration as the build writes it.
    static constexpr const char* kBuildConfiguration =
        ";!@Install@!UTF-8!\r\nRunProgram=\"newcar/setup.exe /T:%%T\"\r\n;!@InstallEnd@!\r\n";

    PackageFixture();

    const std::string& root() const { return folder_.path(); }
    std::string stage() const { return root() + "stage/"; }               // what is packed
    std::string outside() const { return root() + "outside/"; }           // must stay empty
    std::string temporaryFolders() const { return root() + "temp files/"; }  // TMPDIR of the runs
    std::string record() const { return root() + "record/"; }            // what the installer saw

    // A file below stage/ (relative path with "/"), with the owner's execute bit when asked.
    void addFile(const std::string& path, const std::string& bytes, bool executable = false) const;
    // "newcar/setup.exe": a stand-in installer that writes its arguments, its own path, its
    // current folder and a copy of the tree it sees into record/, then runs ending (a shell
    // command such as "exit 3").
    void addRecordingInstaller(const std::string& ending = "exit 0") const;

    // Runs "7z a -t7z <root>/<name>" with the arguments in stage/ and gives the archive's path.
    std::string pack(const std::string& name, const std::vector<std::string>& arguments) const;
    // The build's own packing of "newcar".
    std::string packTree(const std::string& name = "setup.7z") const { return pack(name, {"newcar/*", "-r"}); }
    // A 7z archive of the entries in this order, written with libarchive.
    std::string craft(const std::string& name, const std::vector<CraftedEntry>& entries) const;

    // A file of root() with these bytes; its path.
    std::string writeFile(const std::string& name, const std::string& bytes) const;
    // The files joined byte for byte into root() + name, executable; its path.
    std::string join(const std::string& name, const std::vector<std::string>& parts) const;
    // The built module, the build's configuration and the archive joined.
    std::string buildPackage(const std::string& name, const std::string& archive) const;

    static std::string modulePath();

    // A run of a package that goes on while the test signals it.
    class RunningPackage {
    public:
        explicit RunningPackage(pid_t id) : id_(id) {}
        ~RunningPackage();  // kills the run when it was not waited for
        RunningPackage(const RunningPackage&) = delete;
        RunningPackage& operator=(const RunningPackage&) = delete;

        pid_t id() const { return id_; }
        void signal(int number) const;
        // Stops the run now and holds it until it is continued.
        void pause() const;
        void resume() const { signal(SIGCONT); }
        // Its exit code, as a shell gives it.
        int wait();

    private:
        pid_t id_;
    };
    // Starts the package as run() does, with the default handling of the signals that stop a
    // program, whatever the test's own runner ignores.
    RunningPackage start(const std::string& package) const;

    struct Outcome {
        int exitCode;
        std::string standardError;
    };
    // Runs the package with TMPDIR set to temporaryFolders(), or to the folder given.
    Outcome run(const std::string& package) const { return run(package, temporaryFolders()); }
    Outcome run(const std::string& package, const std::string& temporaryFolder) const;

    bool installerRan() const { return std::filesystem::exists(record() + "arguments"); }
    std::vector<std::string> recordedArguments() const { return recordedLines("arguments"); }
    std::string recordedProgram() const { return recordedLines("program").at(0); }
    std::string recordedFolder() const { return recordedLines("folder").at(0); }
    TreeListing recordedTree() const { return listTree(record() + "tree"); }

private:
    std::vector<std::string> recordedLines(const std::string& name) const;

    TempFolder folder_;
};

}  // namespace testing_support
