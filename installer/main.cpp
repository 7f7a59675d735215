#include "installer/wizard.h"
#include "ui/held_key_guard.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The window is laid out in pixels for this style's margins, whatever the desktop's style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // A key held on the button that opens a box does not answer the box.
    ui::HeldKeyGuard heldKeyGuard(application);
    installer::Wizard wizard(argv[0]);
    wizard.Form1.show();
    return application.exec();
}
