// The self-extractor module "7zS.sfx": with a configuration and a 7z archive joined behind it,
// it is a setup package that unpacks itself and runs its installer.
#include "platform/paths.h"
#include "sfx/self_extractor.h"

#include <clocale>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    // Entry names are Unicode; their bytes on disk are UTF-8 whatever the user's locale.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "");
    // The package's own file, whatever name or link it was started by.
    const std::string name = argc > 0 ? platform::fileNameOf(argv[0]) : "7zS.sfx";
    return sfx::runPackage("/proc/self/exe", name, std::cerr);
}
