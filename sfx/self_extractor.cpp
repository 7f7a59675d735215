/*
 * Drives one package run: the stop-signal guard is set up first, then the package is read,
 * extracted into a private folder, its program run and waited for, and the folder removed. A
 * refused package and a stop signal end in the catch clauses, and the folder object removes what
 * was extracted as it unwinds.
 */
#include "sfx/self_extractor.h"

#include "sfx/configuration.h"
#include "sfx/extraction.h"
#include "sfx/package_error.h"
#include "sfx/package_file.h"
#include "sfx/package_layout.h"
#include "sfx/private_folder.h"
#include "sfx/run_command.h"
#include "sfx/stop_signals.h"

#include <cstring>
#include <optional>
#include <vector>

namespace sfx {

int runPackage(const std::string& path, const std::string& packageName, std::ostream& errors)
{
    // Made before the try, so it outlives the folder and still catches stop signals while the
    // folder is removed during unwinding.
    const StopSignals stops;
    std::optional<int> exitCode;
    try {
        const PackageFile file(path);
        const PackageLayout layout = readPackageLayout(file);
        const std::string runProgram = runProgramOf(layout.configuration);
        PrivateFolder folder;
        extractArchive(file, layout.archiveOffset, folder.path(), stops);
        const std::vector<std::string> argv = programArguments(runProgram, folder.path());
        exitCode = stops.runProgram(argv, folder.path());
        // Even when the program cannot start, the folder is still removed, and the empty exitCode
        // turns into kRefusedExitCode below.
        if (!exitCode)
            errors << packageName << ": the program " << argv[0] << " cannot be started\n";
        std::string why;
        if (!folder.remove(why))
            errors << packageName << ": the temporary folder " << folder.path() << " cannot be removed: " << why << "\n";
    } catch (const PackageError& error) {
        errors << packageName << ": the setup package is refused: " << error.what() << "\n";
    } catch (const Stopped& stopped) {
        errors << packageName << ": stopped (" << ::strsignal(stopped.signal) << ")\n";
        // SIGINT, number 2, gives 130.
        return kStoppedExitCodeBase + stopped.signal;
    }
    return exitCode.value_or(kRefusedExitCode);
}

}  // namespace sfx
