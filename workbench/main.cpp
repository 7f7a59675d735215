#include "workbench/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The window is laid out in pixels for this style's margins, whatever the desktop's style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    workbench::TForm1 window(argv[0]);
    window.show();
    return application.exec();
}
