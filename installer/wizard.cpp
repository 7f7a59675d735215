#include "installer/wizard.h"

#include <QLineEdit>

namespace installer {

Wizard::Wizard(const std::string& programPath, std::unique_ptr<ui::Dialogs> dialogs)
    : Form1(programPath, std::move(dialogs)), Form2(Form1.Edit1), Form3(&Form1)
{
    Form1.Form2 = &Form2;
    Form1.Form3 = &Form3;
}

}  // namespace installer
