// The five pages of the setup package builder.
#include "workbench/main_window.h"

#include "workbench/layout_helpers.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <tuple>

namespace workbench {
namespace {

using namespace layout;

// Rows of buttons under a file list, one button high with a small gap.
constexpr int kButtonRowStep = 24;

// The readme text of one language, filling its group box.
QPlainTextEdit* makeReadmeMemo(QGroupBox* box)
{
    auto* memo = new QPlainTextEdit(box);
    memo->setGeometry(8, 18, 249, box->height() - 26);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);  // as in every other field: Tab moves on, it types no tab
    return memo;
}

}  // namespace

void TForm1::buildBuilderPages()
{
    // Page 1: the car's model, its variants and its damage model.
    Label26 = makeHeading(Panel3);
    GroupBox11 = makePageBox(Panel3, 32, 49);
    Edit9 = makePathField(GroupBox11, 8, 20, 201);
    Button31 = makeBrowseButton(GroupBox11, 216, 20);

    GroupBox13 = makePageBox(Panel3, 88, 177);
    ListBox4 = makeFileList(GroupBox13, 8, 24, 249, 73);
    Button36 = makeButton(GroupBox13, kLeftColumn, 100);
    Button34 = makeButton(GroupBox13, kRightColumn, 100);
    Button37 = makeButton(GroupBox13, kLeftColumn, 100 + kButtonRowStep);
    Button35 = makeButton(GroupBox13, kRightColumn, 100 + kButtonRowStep);
    Button51 = makeButton(GroupBox13, kLeftColumn, 100 + 2 * kButtonRowStep);

    GroupBox12 = makePageBox(Panel3, 272, 49);
    Edit10 = makePathField(GroupBox12, 8, 20, 193);
    std::tie(Button32, Button33) = makeBrowseAndClearButtons(GroupBox12, 20);
    SpeedButton9 = makeNavigationButton(Panel3, kNextButtonLeft);

    // Page 2: the maps files and the colours to choose from; both lists share the page's height.
    Label27 = makeHeading(Panel4);
    GroupBox15 = makePageBox(Panel4, 32, 164);
    ListBox6 = makeFileList(GroupBox15, 8, 24, 249, 60);
    Button45 = makeButton(GroupBox15, kLeftColumn, 87);
    Button39 = makeButton(GroupBox15, kRightColumn, 87);
    Button48 = makeButton(GroupBox15, kLeftColumn, 87 + kButtonRowStep);
    Button42 = makeButton(GroupBox15, kRightColumn, 87 + kButtonRowStep);
    Button53 = makeButton(GroupBox15, kLeftColumn, 87 + 2 * kButtonRowStep, 249);  // its caption needs both columns

    GroupBox16 = makePageBox(Panel4, 203, 164);
    ListBox8 = makeFileList(GroupBox16, 8, 24, 249, 60);
    Button56 = makeButton(GroupBox16, kLeftColumn, 87);
    Button54 = makeButton(GroupBox16, kRightColumn, 87);
    Button57 = makeButton(GroupBox16, kLeftColumn, 87 + kButtonRowStep);
    Button55 = makeButton(GroupBox16, kRightColumn, 87 + kButtonRowStep);
    Button58 = makeButton(GroupBox16, kLeftColumn, 87 + 2 * kButtonRowStep);
    SpeedButton10 = makeNavigationButton(Panel4, kBackButtonLeft);
    SpeedButton11 = makeNavigationButton(Panel4, kNextButtonLeft);

    // Page 3: the package's sounds and tables file.
    Label33 = makeHeading(Panel5);
    GroupBox14 = makePageBox(Panel5, 32, 185);
    std::tie(Label28, Edit11, Button38, Button40) = makeFileRow(GroupBox14, kSoundRowTops[0], FieldInput::PickedOnly);
    std::tie(Label29, Edit12, Button41, Button43) = makeFileRow(GroupBox14, kSoundRowTops[1], FieldInput::PickedOnly);
    std::tie(Label30, Edit13, Button44, Button46) = makeFileRow(GroupBox14, kSoundRowTops[2], FieldInput::PickedOnly);
    std::tie(Label31, Edit14, Button47, Button49) = makeFileRow(GroupBox14, kSoundRowTops[3], FieldInput::PickedOnly);
    std::tie(Label32, Edit15, Button50, Button52) = makeFileRow(GroupBox14, kSoundRowTops[4], FieldInput::PickedOnly);

    GroupBox17 = makePageBox(Panel5, 224, 49);
    Edit16 = makePathField(GroupBox17, 8, 20, 193);
    std::tie(Button59, Button60) = makeBrowseAndClearButtons(GroupBox17, 20);
    SpeedButton13 = makeNavigationButton(Panel5, kBackButtonLeft);
    SpeedButton12 = makeNavigationButton(Panel5, kNextButtonLeft);

    // Page 4: the readme in four languages.
    Label34 = makeHeading(Panel6);
    GroupBox18 = makePageBox(Panel6, 32, 78);
    GroupBox19 = makePageBox(Panel6, 117, 78);
    GroupBox20 = makePageBox(Panel6, 202, 78);
    GroupBox21 = makePageBox(Panel6, 287, 78);
    Memo2 = makeReadmeMemo(GroupBox18);
    Memo3 = makeReadmeMemo(GroupBox19);
    Memo4 = makeReadmeMemo(GroupBox20);
    Memo5 = makeReadmeMemo(GroupBox21);
    SpeedButton14 = makeNavigationButton(Panel6, kBackButtonLeft);
    SpeedButton15 = makeNavigationButton(Panel6, kNextButtonLeft);

    // Page 5: the setup picture with its preview, the car's and the modder's names.
    Label35 = makeHeading(Panel7);
    GroupBox22 = makePageBox(Panel7, 32, 169);
    Image4 = new QLabel(GroupBox22);
    Image4->setGeometry(8, 20, 66, 126);
    Image4->setScaledContents(true);
    // Light grey marks the preview's place while no picture is chosen.
    Image4->setAutoFillBackground(true);
    QPalette previewPalette = Image4->palette();
    previewPalette.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    Image4->setPalette(previewPalette);
    Label36 = makeLabel(GroupBox22, 8, 150, 66);
    Label36->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Edit17 = makePathField(GroupBox22, 82, 20, 119);
    std::tie(Button61, Button62) = makeBrowseAndClearButtons(GroupBox22, 20);

    GroupBox23 = makePageBox(Panel7, 208, 49);
    Edit18 = makeTextField(GroupBox23, 8, 20, 249);
    GroupBox24 = makePageBox(Panel7, 264, 49);
    Edit19 = makeTextField(GroupBox24, 8, 20, 249);
    GroupBox25 = makePageBox(Panel7, 320, 49);
    Edit20 = makeTextField(GroupBox25, 8, 20, 249);
    SpeedButton17 = makeNavigationButton(Panel7, kBackButtonLeft);
    SpeedButton16 = makeNavigationButton(Panel7, kNextButtonLeft);

    // Where the build command's standard output is kept; nothing shows it.
    Memo6 = new QPlainTextEdit(QStringLiteral("Memo6"), this);
    Memo6->setAccessibleName(QStringLiteral("Memo6"));
    Memo6->hide();

    // The builder's pickers read "..." in every language.
    for (QPushButton* picker : {Button31, Button32, Button38, Button41, Button44, Button47, Button50, Button59, Button61})
        picker->setText(QStringLiteral("..."));
}

}  // namespace workbench
