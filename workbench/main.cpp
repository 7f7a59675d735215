#include "workbench/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    workbench::TForm1 window(argv[0]);
    window.show();
    return application.exec();
}
