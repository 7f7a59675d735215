#pragma once
// The program's windows in the order the program creates them: the wizard, its folder chooser
// and the dialog "Choose Car". The two dialogs stay hidden until shown and never block the wizard.
#include "installer/car_dialog.h"
#include "installer/folder_chooser.h"
#include "installer/main_window.h"

#include <memory>
#include <string>

namespace installer {

class Wizard {
public:
    explicit Wizard(const std::string& programPath, std::unique_ptr<ui::Dialogs> dialogs = {});

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
};

}  // namespace installer
