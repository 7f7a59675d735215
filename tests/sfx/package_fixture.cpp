/*
 * Builds and runs self-extracting packages for the sfx tests. A PackageFixture packs staged files
 * with the 7z command, or writes crafted entries straight into a 7z archive with libarchive, then
 * joins the module image, a configuration and the archive into one executable file. run starts a
 * package with TMPDIR set and returns its exit code and standard error; start returns a
 * RunningPackage that the test can signal, pause and wait on, and that kills and reaps the package
 * if it is left running. The recording installer writes what it saw under record(), and
 * recordedLines reads it back.
 */
#include "tests/sfx/package_fixture.h"

#include "platform/process.h"
#include "tests/support/scoped_environment.h"

#include <archive.h>
#include <archive_entry.h>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;

namespace testing_support {
namespace {

void makeOwnerExecutable(const std::string& path)
{
    fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
}

// Builds a libarchive header, freed by archive_entry_free: a file gets mode 0644 and a size that
// must equal the bytes written after it, a folder gets 0755, and a link gets 0777 with
// contentOrTarget as its target.
std::unique_ptr<archive_entry, void (*)(archive_entry*)> craftedHeader(const CraftedEntry& crafted)
{
    std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), crafted.path.c_str());
    switch (crafted.kind) {
    case CraftedEntry::Kind::File:
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), la_int64_t(crafted.contentOrTarget.size()));
        break;
    case CraftedEntry::Kind::Folder:
        archive_entry_set_filetype(entry.get(), AE_IFDIR);
        archive_entry_set_perm(entry.get(), 0755);
        break;
    case CraftedEntry::Kind::Link:
        archive_entry_set_filetype(entry.get(), AE_IFLNK);
        archive_entry_set_perm(entry.get(), 0777);
        archive_entry_set_symlink(entry.get(), crafted.contentOrTarget.c_str());
        break;
    }
    return entry;
}

}  // namespace

// Reads a whole file in binary mode, CR and NUL bytes included; a file that cannot be opened
// throws.
std::string bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TreeListing listTree(const std::string& folder)
{
    TreeListing listing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).generic_string();
        // is_symlink is checked first because is_directory and status follow the link; by default
        // the iterator does not descend into linked folders.
        if (entry.is_symlink())
            listing[name] = "link " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            listing[name] = "folder";
        else {
            const bool program = (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            listing[name] = (program ? "program " : "file ") + bytesOf(entry.path());
        }
    }
    return listing;
}

PackageFixture::PackageFixture()
{
    for (const std::string& folder : {stage(), outside(), temporaryFolders(), record()})
        fs::create_directories(folder);
}

void PackageFixture::addFile(const std::string& path, const std::string& bytes, bool executable) const
{
    folder_.writeFile("stage/" + path, bytes);
    if (executable)
        makeOwnerExecutable(stage() + path);
}

void PackageFixture::addRecordingInstaller(const std::string& ending) const
{
    const std::string record = "'" + this->record() + "'";
    // The script records its name, its physical working folder, a copy of that folder kept by cp
    // -a, and its arguments one per line, then runs ending so that it finishes as the test wants.
    addFile("newcar/setup.exe",
            "#!/bin/sh\n"
            "printf '%s\\n' \"$0\" > " + record + "/program\n"
            "pwd -P > " + record + "/folder\n"
            "cp -a . " + record + "/tree\n"
            "printf '%s\\n' \"$@\" > " + record + "/arguments\n" +
                ending + "\n",
            true);
}

std::string PackageFixture::pack(const std::string& name, const std::vector<std::string>& arguments) const
{
    const std::string archive = root() + name;
    std::vector<std::string> command = {"7z", "a", "-t7z", archive};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // 7z runs inside stage(), so the relative paths in arguments become the entry names; any
    // nonzero exit, including -1 for a 7z that cannot start, throws with both of its output
    // streams.
    const ScopedCurrentFolder inStage(stage());
    const platform::ProcessOutput packed = platform::runCaptured(command);
    if (packed.exitCode != 0)
        throw std::runtime_error("7z failed: " + packed.standardOutput + packed.standardError);
    return archive;
}

std::string PackageFixture::craft(const std::string& name, const std::vector<CraftedEntry>& entries) const
{
    const std::string path = root() + name;
    const std::unique_ptr<archive, int (*)(archive*)> writer(archive_write_new(), archive_write_free);
    if (archive_write_set_format_7zip(writer.get()) != ARCHIVE_OK ||
        archive_write_open_filename(writer.get(), path.c_str()) != ARCHIVE_OK)
        throw std::runtime_error("cannot write " + path);
    for (const CraftedEntry& crafted : entries) {
        const auto entry = craftedHeader(crafted);
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK)
            throw std::runtime_error(archive_error_string(writer.get()));
        // Folders and links are a header alone; only files carry data.
        if (crafted.kind == CraftedEntry::Kind::File)
            archive_write_data(writer.get(), crafted.contentOrTarget.data(), crafted.contentOrTarget.size());
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(writer.get()));
    return path;
}

std::string PackageFixture::writeFile(const std::string& name, const std::string& bytes) const
{
    folder_.writeFile(name, bytes);
    return root() + name;
}

std::string PackageFixture::join(const std::string& name, const std::vector<std::string>& parts) const
{
    std::string bytes;
    for (const std::string& part : parts)
        bytes += bytesOf(part);
    const std::string package = writeFile(name, bytes);
    makeOwnerExecutable(package);
    return package;
}

std::string PackageFixture::buildPackage(const std::string& name, const std::string& archive) const
{
    // The module image comes first so the joined file runs as a program, followed by
    // kBuildConfiguration and then the archive; config.txt is rewritten on every call.
    return join(name, {modulePath(), writeFile("config.txt", kBuildConfiguration), archive});
}

std::string PackageFixture::modulePath()
{
    return TOLVANE_SFX_MODULE;
}

PackageFixture::Outcome PackageFixture::run(const std::string& package, const std::string& temporaryFolder) const
{
    // TMPDIR is set in this process only for the length of the call, and the package inherits it;
    // a package that cannot start throws instead of passing -1 off as its exit code.
    const ScopedVariable temporary("TMPDIR", temporaryFolder);
    const platform::ProcessOutput result = platform::runCaptured({package});
    if (!result.started)
        throw std::runtime_error("cannot start " + package);
    return {result.exitCode, result.standardError};
}

// A package still running when its handle goes away is killed with SIGKILL, which cannot be
// caught, and then reaped; an id_ of 0 marks one that has already been waited for.
PackageFixture::RunningPackage::~RunningPackage()
{
    if (id_ > 0) {
        signal(SIGKILL);
        wait();
    }
}

void PackageFixture::RunningPackage::signal(int number) const
{
    if (::kill(id_, number) != 0)
        throw std::runtime_error("cannot signal the package run " + std::to_string(id_));
}

void PackageFixture::RunningPackage::pause() const
{
    signal(SIGSTOP);
    int status = 0;
    // WUNTRACED makes waitpid report the stop, so the test goes on only once the package has
    // really halted.
    if (::waitpid(id_, &status, WUNTRACED) != id_ || !WIFSTOPPED(status))
        throw std::runtime_error("the package run " + std::to_string(id_) + " did not stop");
}

int PackageFixture::RunningPackage::wait()
{
    int status = 0;
    // Retries only when a signal interrupts the wait; clearing id_ keeps the destructor from
    // killing or waiting a second time.
    while (::waitpid(id_, &status, 0) < 0 && errno == EINTR) {
    }
    id_ = 0;
    return platform::exitCodeOf(status);
}

PackageFixture::RunningPackage PackageFixture::start(const std::string& package) const
{
    const ScopedVariable temporary("TMPDIR", temporaryFolders());
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t signals;
    ::sigemptyset(&signals);
    // Ignored signals and the signal mask pass on to spawned children; resetting these four to
    // their default action and clearing the mask lets the tests stop the package with them.
    for (const int stop : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        ::sigaddset(&signals, stop);
    ::posix_spawnattr_setsigdefault(&attributes, &signals);
    ::sigemptyset(&signals);
    ::posix_spawnattr_setsigmask(&attributes, &signals);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char* argv[] = {const_cast<char*>(package.c_str()), nullptr};
    pid_t id = 0;
    const int error = ::posix_spawn(&id, package.c_str(), nullptr, &attributes, argv, environ);
    ::posix_spawnattr_destroy(&attributes);
    // posix_spawn returns an error number instead of setting errno, so any nonzero value means
    // that no package started.
    if (error != 0)
        throw std::runtime_error("cannot start " + package);
    return RunningPackage(id);
}

std::vector<std::string> PackageFixture::recordedLines(const std::string& name) const
{
    std::ifstream in(record() + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace testing_support
