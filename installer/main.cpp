#include "installer/wizard.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The window is laid out in pixels for this style's margins, whatever the desktop's style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    installer::Wizard wizard(argv[0]);
    wizard.Form1.show();
    return application.exec();
}
