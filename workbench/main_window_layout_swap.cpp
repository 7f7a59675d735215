// The swap page and the extended settings that lie over it.
#include "workbench/main_window.h"

#include "ui/pictures.h"
#include "workbench/layout_helpers.h"
#include "cardata/stock_car_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <string>
#include <tuple>

namespace workbench {

using namespace layout;

void TForm1::buildSwapPage()
{
    // The strip below the client area: never seen, but built first, so that its two buttons are
    // the page's first tab stops and the keyboard reaches them.
    Label8 = makeLabel(Panel1, kBoxLeft, 445, kBoxWidth);
    // Fills the label with as many dashes as fit, because the integer division drops a partial
    // dash. A 250-pixel label with a 6-pixel dash gets 41.
    Label8->setText(QString(Label8->width() / Label8->fontMetrics().horizontalAdvance(u'-'), u'-'));
    Label8->setEnabled(false);
    Button8 = makeButton(Panel1, 8, 464, 129);
    Button9 = makeButton(Panel1, 144, 464, 129);

    // Spans from 9 pixels to the panel's right edge.
    Label3 = makeLabel(Panel1, 9, 0, Panel1->width() - 9);

    GroupBox1 = makePageBox(Panel1, 24, 49);
    Edit1 = makePathField(GroupBox1, 8, 16, 201);
    Button1 = makeBrowseButton(GroupBox1, 216, 16);

    GroupBox2 = makePageBox(Panel1, 80, 153);
    ListBox2 = makeFileList(GroupBox2, 8, 24, 249, 73);
    Button3 = makeButton(GroupBox2, kLeftColumn, 100);
    Button6 = makeButton(GroupBox2, kRightColumn, 100);
    Button5 = makeButton(GroupBox2, kLeftColumn, 124);
    Button4 = makeButton(GroupBox2, kRightColumn, 124);

    GroupBox3 = makePageBox(Panel1, 240, 49);
    ComboBox1 = new QComboBox(GroupBox3);
    ComboBox1->setGeometry(8, 20, 225, kEditHeight);
    // Up to 20 rows show in the open list before it scrolls.
    ComboBox1->setMaxVisibleItems(20);
    for (const std::string& row : stockcars::initialWorkbenchRows())
        ComboBox1->addItem(QString::fromStdString(row));
    // No stock car starts chosen. SpeedButton18Click selects the multi-selection list's row with
    // this index, so both lists must hold the same rows in the same order.
    ComboBox1->setCurrentIndex(-1);
    // Sits just right of the chooser, which ends at 233. A click runs SpeedButton18Click, which
    // opens the multi-selection page.
    BitBtn1 = new QToolButton(GroupBox3);
    BitBtn1->setGeometry(237, 20, 21, 21);
    BitBtn1->setIcon(ui::rightArrowIcon());
    BitBtn1->setIconSize(QSize(16, 16));

    GroupBox4 = makePageBox(Panel1, 296, 41);
    CheckBox1 = new QCheckBox(GroupBox4);
    CheckBox1->setGeometry(8, 16, 249, 17);
    CheckBox1->setEnabled(false);

    GroupBox5 = makePageBox(Panel1, 344, 49);
    Button7 = makeButton(GroupBox5, 8, 20, 121);
}

// Leaves 7 pixels between Panel2's boxes: 24 + 57 = 81 before 88, and 88 + 185 = 273 before 280.
void TForm1::buildExtendedSettings()
{
    GroupBox6 = makePageBox(Panel2, 24, 57);
    Edit2 = makePathField(GroupBox6, 8, 24, 193);
    // The browse and clear buttons for Edit2 take the same top as the field.
    std::tie(Button10, Button26) = makeBrowseAndClearButtons(GroupBox6, 24);

    GroupBox7 = makePageBox(Panel2, 88, 185);
    // Five rows of caption, field and two buttons, placed at the tops in kSoundRowTops; each field
    // accepts typing.
    std::tie(Label17, Edit3, Button12, Button14) = makeFileRow(GroupBox7, kSoundRowTops[0], FieldInput::TypingAccepted);
    std::tie(Label18, Edit4, Button15, Button17) = makeFileRow(GroupBox7, kSoundRowTops[1], FieldInput::TypingAccepted);
    std::tie(Label19, Edit5, Button18, Button22) = makeFileRow(GroupBox7, kSoundRowTops[2], FieldInput::TypingAccepted);
    std::tie(Label20, Edit6, Button23, Button25) = makeFileRow(GroupBox7, kSoundRowTops[3], FieldInput::TypingAccepted);
    std::tie(Label23, Edit7, Button28, Button30) = makeFileRow(GroupBox7, kSoundRowTops[4], FieldInput::TypingAccepted);

    GroupBox8 = makePageBox(Panel2, 280, 65);
    Edit8 = makeEditablePathField(GroupBox8, 8, 16, 177);
    std::tie(Button20, Button27) = makeBrowseAndClearButtons(GroupBox8, 16);
    CheckBox2 = new QCheckBox(GroupBox8);
    CheckBox2->setGeometry(5, 40, 252, 17);
    CheckBox2->setEnabled(false);
}

}  // namespace workbench
