/*
 * Builds the fixed-size "Choose Car" dialog: a label, a drop-down that starts at "Standard" and an
 * "OK" button, each placed at fixed pixel positions.
 */
#include "installer/car_dialog.h"

#include "installer/page_layout.h"
#include "ui/window_font.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace installer {

// Qt::Dialog makes this a separate window shown over its owner instead of a widget drawn inside
// it.
TForm3::TForm3(QWidget* owner) : QWidget(owner, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Choose Car"));
    setFixedSize(201, 97);
    setFont(ui::windowFont());
    Label1 = layout::makeLabel(this, 8, 8, QStringLiteral("Choose the car"));
    ComboBox1 = layout::makeDropDown(this, 8, 28, 185);
    ComboBox1->setEditText(QStringLiteral("Standard"));
    ComboBox1->setAccessibleName(QStringLiteral("Car"));
    Button1 = layout::makeButton(this, 68, 62, 64, 25);
    Button1->setText(QStringLiteral("OK"));
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace installer
