// The window itself: header, page bar, the eleven pages, the right column and the hidden controls.
#include "workbench/main_window.h"

#include "ui/window_font.h"
#include "workbench/layout_helpers.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// The pictures live in a static library, which links them only when asked to.
static void initWorkbenchResources()
{
    Q_INIT_RESOURCE(workbench);
}

namespace workbench {
namespace {

using namespace layout;

constexpr int kClientWidth = 632;   // an outer size of 640 by 500 less the frame
constexpr int kClientHeight = 466;
constexpr int kRightColumnLeft = 384;
constexpr int kRightColumnWidth = 233;
const QColor kCream(0xf2, 0xe3, 0xc2);

// Black on white whatever the desktop's colour scheme: the banner and the page bar are drawn
// for a white window.
QPalette whitePalette(QPalette palette)
{
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

QLabel* makePicture(QWidget* parent, int left, int top, int width, int height, const QString& resource)
{
    auto* picture = new QLabel(parent);
    picture->setGeometry(left, top, width, height);
    picture->setPixmap(QPixmap(resource));
    picture->setScaledContents(true);
    return picture;
}

// Cream captions on the dark strip; the page shown is the one whose button is framed in gold, and
// the button with the keyboard focus is framed in cream dots.
QString pageBarStyle()
{
    return QStringLiteral(
               "QToolButton { color: %1; background: transparent; border: 1px solid transparent; border-radius: 3px; }"
               "QToolButton:hover { border-color: %1; background: rgba(255, 255, 255, 20); }"
               "QToolButton:checked { border-color: #b8924a; background: rgba(0, 0, 0, 90); }"
               "QToolButton:pressed { background: rgba(0, 0, 0, 120); }"
               "QToolButton:focus { border: 1px dotted %1; }")
        .arg(kCream.name());
}

QToolButton* makePageBarButton(QWidget* window, QButtonGroup* group, int top)
{
    auto* button = new QToolButton(window);
    button->setGeometry(10, top, 65, 41);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setStyleSheet(pageBarStyle());
    // In the window's font "Einstellungen" is a pixel wider than the button.
    QFont font = button->font();
    font.setPixelSize(10);
    button->setFont(font);
    group->addButton(button);
    return button;
}

}  // namespace

void TForm1::buildFrame()
{
    initWorkbenchResources();
    setWindowTitle(QStringLiteral("Tolvane v1.3 by Velmo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/workbench/window_icon.png")));
    setFixedSize(kClientWidth, kClientHeight);
    move(269, 78);
    setPalette(whitePalette(palette()));
    setAutoFillBackground(true);
    ui::substituteOriginalFonts();
    const QFont windowFont = ui::windowFont();
    setFont(windowFont);

    // Header: the banner, stretched to the window's width at start, and the program's name on it.
    Image3 = makePicture(this, 0, 0, 640, 57, QStringLiteral(":/workbench/banner.png"));
    Label1 = new QLabel(QStringLiteral("Tolvane"), this);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(33);
    titleFont.setBold(true);
    Label1->setFont(titleFont);
    QPalette titlePalette = Label1->palette();
    titlePalette.setColor(QPalette::WindowText, kCream);
    Label1->setPalette(titlePalette);
    Label1->move(96, 8);
    Label1->adjustSize();

    // Page bar.
    Image1 = makePicture(this, 0, 51, 82, 430, QStringLiteral(":/workbench/page_bar.png"));
    pageBar = new QButtonGroup(this);
    pageBar->setExclusive(true);
    SpeedButton2 = makePageBarButton(this, pageBar, 72);
    SpeedButton3 = makePageBarButton(this, pageBar, 120);
    SpeedButton4 = makePageBarButton(this, pageBar, 168);
    SpeedButton5 = makePageBarButton(this, pageBar, 216);
    SpeedButton6 = makePageBarButton(this, pageBar, 264);
    SpeedButton2->setChecked(true);

    // Pages; the right column is built after them so that the warning stays above the wide
    // info page.
    Panel1 = makePanel(this, 82, 64, 295, 480);
    Panel2 = makePanel(this, 82, 56, 289, 450);
    Panel3 = makePanel(this, 82, 56, 295, 450);
    Panel4 = makePanel(this, 82, 56, 295, 450);
    Panel5 = makePanel(this, 82, 56, 295, 450);
    Panel6 = makePanel(this, 82, 56, 287, 450);
    Panel7 = makePanel(this, 82, 56, 289, 450);
    Panel8 = makePanel(this, 82, 56, 295, 450);
    Panel9 = makePanel(this, 82, 56, 295, 450);
    Panel10 = makePanel(this, 82, 56, 295, 425);
    Panel11 = makePanel(this, 82, 56, 295, 425);
    for (QFrame* panel : {Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8, Panel9, Panel10, Panel11})
        panel->hide();

    // Right column: the DataXtractor warning, the help box and the way to the extended settings.
    GroupBox33 = makeGroupBox(this, kRightColumnLeft, 56, kRightColumnWidth, 65);
    QFont warningTitleFont = GroupBox33->font();
    warningTitleFont.setBold(true);
    GroupBox33->setFont(warningTitleFont);
    QPalette warningPalette = GroupBox33->palette();
    warningPalette.setColor(QPalette::WindowText, Qt::red);
    GroupBox33->setPalette(warningPalette);
    GroupBox33->hide();
    Label50 = new QLabel(GroupBox33);
    Label50->setGeometry(8, 16, 217, 45);
    QFont warningFont = windowFont;
    warningFont.setBold(false);
    Label50->setFont(warningFont);
    Label50->setPalette(whitePalette(Label50->palette()));
    Label50->setWordWrap(true);
    Label50->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    GroupBox9 = makeGroupBox(this, kRightColumnLeft, 128, kRightColumnWidth, 192);
    Memo1 = new QPlainTextEdit(GroupBox9);
    Memo1->setGeometry(8, 24, 217, 161);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    GroupBox10 = makeGroupBox(this, kRightColumnLeft, 328, kRightColumnWidth, 129);
    // The longest line of the explanation needs the box's whole inner width.
    constexpr int kExplanationLeft = 5;
    constexpr int kExplanationWidth = kRightColumnWidth - kExplanationLeft;
    Label10 = makeLabel(GroupBox10, kExplanationLeft, 20, kExplanationWidth);
    Label11 = makeLabel(GroupBox10, kExplanationLeft, 36, kExplanationWidth);
    Label12 = makeLabel(GroupBox10, kExplanationLeft, 52, kExplanationWidth);
    Label13 = makeLabel(GroupBox10, kExplanationLeft, 68, kExplanationWidth);
    Button70 = makeButton(GroupBox10, 8, 96, 193, 17);

    // Hidden working controls: the language buttons form one exclusive group on the window, and
    // the edit that parks the focus lies below the client area.
    RadioButton1 = new QRadioButton(this);
    RadioButton2 = new QRadioButton(this);
    RadioButton3 = new QRadioButton(this);
    RadioButton4 = new QRadioButton(this);
    for (QRadioButton* button : languageButtons())
        button->hide();
    RadioButton1->setChecked(true);
    Editextra = makeTextField(this, 8, 480, 121);
    Editextra->setFocusPolicy(Qt::NoFocus);  // only a picker parks the focus there; Tab passes it by
}

}  // namespace workbench
