#include "workbench/main_window.h"
#include "ui/held_key_guard.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The window is laid out in pixels for this style's margins, whatever the desktop's style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // A key held on the button that opens a box does not answer the box.
    ui::HeldKeyGuard heldKeyGuard(application);
    workbench::TForm1 window(argv[0]);
    window.show();
    return application.exec();
}
