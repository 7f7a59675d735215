// The wizard window: the picture and the strip at its left edge, the notebook and its pages
// "Sprache", "Einleitung", "Fertig", "Fehler" and "Autoliste".
#include "installer/main_window.h"

#include "installer/page_layout.h"
#include "installer/pages.h"
#include "ui/readme_memo.h"
#include "ui/window_font.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace installer {
namespace {

using namespace layout;

constexpr int kClientWidth = 514;
constexpr int kClientHeight = 340;
constexpr int kPictureWidth = 164;
constexpr int kPictureHeight = 314;
// The notebook lies at x = 160, y = -24, 400 x 385 pixels: its row of tabs, 24 pixels high, lies
// above the client area, so that its pages start at the top of the window.
constexpr int kNotebookLeft = 160;
constexpr int kNotebookTabRowHeight = 24;
constexpr int kNotebookWidth = 400;
constexpr int kNotebookHeight = 385 - kNotebookTabRowHeight;
// The classic dialog grey, in which the strip ends.
const QColor kSilver(192, 192, 192);

void addLanguageButton(QRadioButton*& button, QWidget* page, int top, const QString& caption)
{
    button = new QRadioButton(caption, page);
    button->setGeometry(16, top, 113, 17);
}

}  // namespace

void TForm1::buildFrame()
{
    setWindowTitle(QStringLiteral("Mafia Kelvora v1.2 by Velmo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setPalette(QPalette(kSilver));
    ui::substituteOriginalFonts();
    setFont(ui::windowFont());

    // Drawn at its own size from the top-left corner and clipped to its place, never stretched.
    Image2 = new QLabel(this);
    Image2->setGeometry(0, 0, kPictureWidth, kPictureHeight);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2->setAccessibleName(QStringLiteral("setup.bmp"));

    // A stack, not a tab widget: it has no keys of its own, so only the handlers change the page.
    // Without a frame the pages draw nothing of their own: the strip shows through.
    TabbedNotebook1 = new QStackedWidget(this);
    TabbedNotebook1->setGeometry(kNotebookLeft, 0, kNotebookWidth, kNotebookHeight);
}

QWidget* TForm1::addPage(const QString& caption, bool withTitle)
{
    auto* page = new QWidget;
    page->setWindowTitle(caption);
    TabbedNotebook1->addWidget(page);
    if (withTitle)
        makeTitle(page);
    return page;
}

void TForm1::buildLanguagePage()
{
    QWidget* page = addPage(pages::kLanguage);
    Label2 = makeLabel(page, 8, 56, QStringLiteral("Choose your language:"));
    addLanguageButton(RadioButton1, page, 80, QStringLiteral("deutsch"));
    addLanguageButton(RadioButton2, page, 104, QStringLiteral("english"));
    addLanguageButton(RadioButton3, page, 128, QStringLiteral("cesky"));
    addLanguageButton(RadioButton6, page, 152, QStringLiteral("fran\u00E7ais"));
    RadioButton1->setChecked(true);
    std::tie(Button3, Button2, Button1) = makeButtonRow(page);
    Button3->setEnabled(false);
}

void TForm1::buildIntroPage()
{
    QWidget* page = addPage(pages::kIntro);
    Label4 = makeLabel(page, 8, 56);
    Label5 = makeLabel(page, 8, 72);
    Label6 = makeLabel(page, 8, 112);
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    // The model variants cover the car name when the package has some.
    ComboBox7 = makeDropDown(page, 8, 112, 329);
    ComboBox7->hide();
    Label18 = makeLabel(page, 8, 144);
    Label19 = makeLabel(page, 96, 144, QStringLiteral("[Name]"));
    Label20 = makeLabel(page, 8, 160);
    Label21 = makeLabel(page, 96, 160, QStringLiteral("[E-Mail]"));
    QFont link = Label21->font();
    link.setUnderline(true);
    Label21->setFont(link);
    QPalette linkPalette = Label21->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    Label21->setPalette(linkPalette);
    Label21->setCursor(Qt::PointingHandCursor);
    setCaption(Label21, Label21->text());  // the underlined font's width

    Memo1 = new QPlainTextEdit(page);
    ui::configureReadmeMemo(*Memo1);  // the memo whose lines the builder wrote the readme in
    Memo1->move(8, 184);
    Memo1->setAccessibleName(QStringLiteral("readme.txt"));
    Memo1->hide();

    std::tie(Button4, Button5, Button6) = makeButtonRow(page);
}

void TForm1::buildDonePage()
{
    QWidget* page = addPage(pages::kDone);
    Label13 = makeLabel(page, 8, 56);
    Label14 = makeLabel(page, 8, 72);
    Label7 = makeLabel(page, 8, 104);
    std::tie(Button10, Button11, Button12) = makeButtonRow(page);
    Button10->setEnabled(false);
    Button11->setEnabled(false);
}

void TForm1::buildErrorPage()
{
    QWidget* page = addPage(pages::kError);
    Label16 = makeLabel(page, 8, 56);
    Label22 = makeLabel(page, 8, 72, QStringLiteral("The file setup.ini could not be opend."));
    Label23 = makeLabel(page, 8, 88, QStringLiteral("Soubor setup.ini nemohl b\u00FDt initializov\u00E1n!"));
    Label25 = makeLabel(page, 8, 104, QStringLiteral("Le dossier setup.ini a fait un faute!"));
    std::tie(Button13, Button14, Button15) = makeButtonRow(page);
    Button13->setEnabled(false);
    Button14->setEnabled(false);
}

void TForm1::buildCarListPage()
{
    QWidget* page = addPage(pages::kCarList, false);
    ListView1 = new ui::CarListTable(
        carList_, {QStringLiteral("neues Auto"), QStringLiteral("ersetztes Auto"), QStringLiteral("ID")}, page);
    ListView1->setGeometry(8, 8, 337, 289);
    ListView1->verticalHeader()->hide();
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

}  // namespace installer
