// The pages of the choices before the install: "Waehlen", "Mehrfachauswahl" and "Advanced".
#include "installer/main_window.h"

#include "installer/core/game_folder_proposal.h"
#include "installer/page_layout.h"
#include "installer/pages.h"
#include "ui/pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace installer {
namespace {

using namespace layout;

// Passed to setMaxVisibleItems, so the stock car list opens 20 rows tall before it scrolls.
constexpr int kStockCarRowsShown = 20;

// The options of the install stay disabled until the install offers them.
QCheckBox* makeOption(QWidget* page, int top)
{
    auto* box = new QCheckBox(page);
    box->setGeometry(16, top, 329, 17);
    box->setEnabled(false);
    return box;
}

QLabel* makeDisabledLabel(QWidget* page, int left, int top)
{
    // Built through makeLabel, so it keeps plain text and a width fitted to its caption once
    // setCaption gives it one.
    QLabel* label = makeLabel(page, left, top);
    label->setEnabled(false);
    return label;
}

}  // namespace

void TForm1::buildChoicePage()
{
    QWidget* page = addPage(pages::kChoice);
    Label9 = makeLabel(page, 8, 44);
    Label17 = makeLabel(page, 8, 60);
    // The field starts with the text kDesignGameFolder, and gameFolder reads whatever the field
    // holds when it is called.
    Edit1 = new QLineEdit(QString::fromLatin1(kDesignGameFolder), page);
    Edit1->setGeometry(8, 80, 249, 21);
    Edit1->setAccessibleName(QStringLiteral("Mafia"));
    // Placed right of the field: 8 + 249 = 257 leaves 7 pixels to 264, and a top of 78 with a
    // height of 25 centres it on the field's 80 to 101.
    Button16 = makeButton(page, 264, 78, 81, kButtonHeight);

    Label10 = makeLabel(page, 8, 116);
    ComboBox1 = makeDropDown(page, 8, 134, 305);
    ComboBox1->setMaxVisibleItems(kStockCarRowsShown);
    BitBtn1 = new QToolButton(page);
    // Sits at 320, which is 7 pixels past the drop-down's end at 8 + 305 = 313, with the
    // drop-down's top and height.
    BitBtn1->setGeometry(320, 134, 25, 21);
    BitBtn1->setIcon(ui::rightArrowIcon());
    BitBtn1->setIconSize(QSize(16, 16));

    Label11 = makeLabel(page, 8, 170);
    RadioButton4 = new QRadioButton(page);
    RadioButton4->setGeometry(16, 188, 73, 17);
    RadioButton5 = new QRadioButton(page);
    RadioButton5->setGeometry(96, 188, 73, 17);
    // The pair starts disabled with the second button checked, so a choice already stands while
    // neither can be changed.
    RadioButton5->setChecked(true);
    RadioButton4->setEnabled(false);
    RadioButton5->setEnabled(false);

    Label24 = makeLabel(page, 8, 224);
    ComboBox2 = makeDropDown(page, 8, 242, 249);
    // Label24 and ComboBox2 start hidden as a pair, so the label never shows without its list.
    Label24->hide();
    ComboBox2->hide();

    std::tie(Button7, Button8, Button9) = makeButtonRow(page);
}

void TForm1::buildMultiChoicePage()
{
    QWidget* page = addPage(pages::kMultiChoice);
    Label32 = makeLabel(page, 8, 48);
    ListBox2 = new QListWidget(page);
    ListBox2->setGeometry(8, 66, 337, 236);
    // Each click toggles one row.
    ListBox2->setSelectionMode(QAbstractItemView::MultiSelection);
    // This page has two wide buttons instead of the three-button row: 121 pixels each, at 8 and
    // 144, with 15 pixels between them.
    constexpr int kWideButton = 121;
    Button20 = makeButton(page, 8, kButtonRowTop, kWideButton);
    Button21 = makeButton(page, 144, kButtonRowTop, kWideButton);
}

void TForm1::buildOptionsPage()
{
    QWidget* page = addPage(pages::kOptions);
    Label27 = makeDisabledLabel(page, 8, 52);
    CheckBox1 = makeOption(page, 72);
    CheckBox2 = makeOption(page, 92);
    Label29 = makeDisabledLabel(page, 34, 110);
    Label28 = makeDisabledLabel(page, 8, 140);
    CheckBox3 = makeOption(page, 160);
    CheckBox4 = makeOption(page, 180);
    Label30 = makeDisabledLabel(page, 34, 198);
    std::tie(Button17, Button18, Button19) = makeButtonRow(page);
}

}  // namespace installer
