// A workbench's build without its window, for a test that ends it (kill -9) while its batch runs:
// background_build <game folder> <7-Zip folder> <car name> builds the package of that car with
// nothing else entered. It lies beside cmd, as the workbench does.
#include "workbench/core/setup_package_build.h"

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const workbench::SetupPackageRun run = workbench::buildSetupPackage(argv[1], argv[2], {.carName = argv[3]});
    return run.built ? 0 : 1;
}
