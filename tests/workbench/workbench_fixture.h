#pragma once
// A workbench window started in a fresh game folder, with scripted dialogs; the tests reach
// into all kinds of widgets, so all of Qt Widgets is included.
#include "tests/support/car_list_printer.h"
#include "tests/support/game_folder.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "workbench/main_window.h"

#include <QtWidgets>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_support {

class WorkbenchTest : public ::testing::Test {
protected:
    // Starts the window in the game folder; boxes the start-up shows are expected on
    // `dialogs` beforehand.
    void start() { startFrom(game.programPath()); }

    // Starts the window from another path of the program, which makes its folder the game folder.
    void startFrom(const std::string& programPath)
    {
        form = std::make_unique<workbench::TForm1>(programPath, std::move(ownedDialogs_));
    }

    // Starts the window with the language code saved in the settings file.
    void startIn(const std::string& languageCode)
    {
        game.writeFile("tolvane/tolvane.ini", "[language]\r\nlang=" + languageCode + "\r\n");
        start();
    }

    // Closes the window as the user does and starts the program again in the same game folder, with
    // fresh dialogs; a box that the close shows is expected on `dialogs` beforehand.
    void restart()
    {
        EXPECT_TRUE(form->close()) << "the window stays open";
        form.reset();
        auto freshDialogs = std::make_unique<ScriptedDialogs>();
        dialogs = freshDialogs.get();
        form = std::make_unique<workbench::TForm1>(game.programPath(), std::move(freshDialogs));
    }

    // The window shown and active, so that the keyboard focus can be checked.
    void showActive()
    {
        form->show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
    }

    GameFolder game{GameFolder::Layout::WorkbenchPlaced};

private:
    std::unique_ptr<ScriptedDialogs> ownedDialogs_ = std::make_unique<ScriptedDialogs>();

protected:
    ScriptedDialogs* dialogs = ownedDialogs_.get();  // stays valid: the window owns it after start()
    std::unique_ptr<workbench::TForm1> form;
};

}  // namespace testing_support
