#pragma once
// A workbench window on the builder pages whose settings name a 7-Zip folder with our
// self-extractor module in it, so that a build runs the real 7z and our cmd; the test program
// lies beside cmd and 7zS.sfx, as the workbench does.
#include "platform/paths.h"
#include "tests/support/temp_folder.h"
#include "tests/workbench/builder_fixture.h"

#include <filesystem>
#include <string>

namespace testing_support {

class PackageBuildTest : public BuilderTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_symlink(platform::executableFolder() + "7zS.sfx", sevenZip.path() + "7zS.sfx");
        game.writeFile("tolvane/tolvane.ini", "[7zip]\r\npath=" + sevenZip.path() + "\r\n[language]\r\nlang=en\r\n");
    }

    // Builds the package of the filled pages without the information box; its path.
    std::string buildPackage()
    {
        const std::string carName = form->Edit18->text().toStdString();  // the pages start over after it
        dialogs->expectQuestion(BoxKind::AskInformation, false);
        form->SpeedButton16->click();
        EXPECT_TRUE(dialogs->allAnswered()) << dialogs->shown().back().text.toStdString();
        return game.path() + "tolvane/setupfiles/" + carName + ".exe";
    }

    TempFolder sevenZip;
};

}  // namespace testing_support
