#pragma once
// The bytes of the two files a setup package build writes into the 7-Zip folder, written out
// here as a test expects them.
#include <string>

namespace testing_support {

inline const std::string kExpectedSfxConfig =
    ";!@Install@!UTF-8!\r\nRunProgram=\"newcar/setup.exe /T:%%T\"\r\n;!@InstallEnd@!\r\n";

// createsetup.bat for the game folder g, the 7-Zip folder z (both with their closing separator)
// and the car name.
inline std::string expectedBuildBatch(const std::string& g, const std::string& z, const std::string& carName)
{
    return "xcopy \"" + g + "tmpcreate\" \"" + z + "newcar\\\" /e\r\n\r\n"
           "cd \"" + z + "\"\r\n\r\n"
           "7z a -t7z setup.7z \"newcar\\*\" -r\r\n\r\n"
           "copy /b 7zS.sfx + config.txt + setup.7z setup.exe\r\n\r\n"
           "rmdir \"" + z + "newcar\" /q /s\r\n\r\n"
           "rmdir \"" + g + "tmpcreate\" /q /s\r\n\r\n"
           "del \"setup.7z\"\r\n\r\n"
           "REN setup.exe \"" + carName + ".exe\"\r\n\r\n"
           "move \"" + carName + ".exe\" \"" + g + "tolvane\\setupfiles\\\"\r\n\r\n"
           "exit\r\n";
}

}  // namespace testing_support
