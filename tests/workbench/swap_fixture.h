#pragma once
// A workbench window in a fresh game folder, with the files a user picks for a swap lying in a
// folder of their own.
#include "tests/support/temp_folder.h"
#include "tests/workbench/workbench_fixture.h"

namespace testing_support {

class SwapTest : public WorkbenchTest {
protected:
    // A file the user can pick, outside the game folder; its full path.
    std::string pickable(const std::string& name, const std::string& content = "picked") const
    {
        picked.writeFile(name, content);
        return picked.path() + name;
    }

    void chooseModel(const std::string& path)
    {
        dialogs->expectFiles(QStringList{QString::fromStdString(path)});
        form->Button1->click();
    }

    void addMapsFiles(const std::vector<std::string>& paths)
    {
        QStringList files;
        for (const std::string& path : paths)
            files << QString::fromStdString(path);
        dialogs->expectFiles(files);
        form->Button3->click();
    }

    TempFolder picked;
};

}  // namespace testing_support
