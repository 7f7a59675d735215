/*
 * Builds the wizard and its two dialogs, gives the wizard pointers to both, and makes Enter press
 * the focused button in each of the three windows.
 */
#include "installer/wizard.h"

#include "ui/widget_events.h"

#include <QLineEdit>

#include <initializer_list>

namespace installer {

Wizard::Wizard(const std::string& programPath, std::unique_ptr<ui::Dialogs> dialogs)
    : Form1(programPath, std::move(dialogs)), Form2(Form1.Edit1), Form3(&Form1)
{
    Form1.Form2 = &Form2;
    Form1.Form3 = &Form3;
    for (QWidget* window : std::initializer_list<QWidget*>{&Form1, &Form2, &Form3})
        ui::enterPressesFocusedButton(window);
}

}  // namespace installer
