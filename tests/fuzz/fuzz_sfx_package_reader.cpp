// The self-extractor's reading of its own file over any bytes, as far as it goes before it
// writes anything: the image end from the ELF headers, the configuration and its RunProgram, and
// the archive's entries with their paths and link targets. A refusal must say why; an accepted
// path must hold no component that leads anywhere but down.
#include "sfx/archive_stream.h"
#include "sfx/configuration.h"
#include "sfx/entry_path.h"
#include "sfx/package_error.h"
#include "sfx/package_file.h"
#include "sfx/package_layout.h"
#include "sfx/run_command.h"

#include <archive_entry.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void checkComponents(const std::vector<std::string>& components)
{
    for (const std::string& component : components)
        if (component.empty() || component == "." || component == ".." ||
            component.find_first_of("/\\") != std::string::npos)
            std::abort();
}

void readEntries(const sfx::PackageFile& file, std::uint64_t archiveOffset)
{
    sfx::ArchiveStream archive(file, archiveOffset);
    while (archive_entry* entry = archive.nextEntry()) {
        const char* name = archive_entry_pathname_utf8(entry);
        if (!name)
            continue;
        const std::vector<std::string> path = sfx::entryPathComponents(name);
        checkComponents(path);
        if (const char* target = archive_entry_symlink_utf8(entry))
            checkComponents(sfx::linkDestination(path, target).components);
    }
}

// The package lives in a file in memory, so that it is read as the self-extractor reads a file.
const int kMemoryFile = ::memfd_create("package", MFD_CLOEXEC);
const std::string kPackagePath = "/proc/self/fd/" + std::to_string(kMemoryFile);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (::ftruncate(kMemoryFile, 0) != 0 || ::pwrite(kMemoryFile, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    try {
        const sfx::PackageFile file(kPackagePath);
        const sfx::PackageLayout layout = sfx::readPackageLayout(file);
        const std::vector<std::string> argv =
            sfx::programArguments(sfx::runProgramOf(layout.configuration), "/nonexistent/7zS-fuzz");
        if (argv.empty() || !argv[0].starts_with("/nonexistent/7zS-fuzz/"))
            std::abort();
        readEntries(file, layout.archiveOffset);
    } catch (const sfx::PackageError& error) {
        if (std::string(error.what()).empty())
            std::abort();
    }
    return 0;
}
