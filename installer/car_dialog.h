#pragma once
// The dialog "Choose Car" that a click on the car name shows; its "OK" only closes it.
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace installer {

class TForm3 : public QWidget {
public:
    // owner: the window that the dialog lies over.
    explicit TForm3(QWidget* owner);

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace installer
