// The settings page and the info page.
#include "workbench/main_window.h"

#include "workbench/layout_helpers.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace workbench {
namespace {

using namespace layout;

// The info page in two columns: what is named, and the name.
constexpr int kCaptionLeft = 8;
// Captions span 8 to 102 pixels, so a 2-pixel gap stays before the value column at 104.
constexpr int kCaptionWidth = 94;
constexpr int kValueLeft = 104;

// Gives a value-column label the look of a link: blue text and a pointing-hand cursor. The palette
// is copied, changed and set back, so only this label's text colour changes.
QLabel* makeLink(QWidget* page, int top, const QString& address)
{
    QLabel* link = makeFixedLabel(page, kValueLeft, top, address);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

}  // namespace

void TForm1::buildSettingsPage()
{
    Label38 = makeHeading(Panel10);

    GroupBox30 = makePageBox(Panel10, 32, 49);
    GroupBox30->setTitle(QStringLiteral("Language"));  // readable whatever language is shown
    TntComboBox1 = new QComboBox(GroupBox30);
    TntComboBox1->setGeometry(8, 20, 249, kEditHeight);
    TntComboBox1->addItems({QStringLiteral("deutsch"), QStringLiteral("englisch"), QStringLiteral("česky"),
                            QStringLiteral("français")});
    TntComboBox1->setPlaceholderText(QStringLiteral("Auswahl"));
    // Index -1 leaves no language chosen, so the placeholder shows. applySavedLanguage later sets
    // the index to the language's number, so the items must stay in the order of texts::Language.
    TntComboBox1->setCurrentIndex(-1);

    GroupBox31 = makePageBox(Panel10, 88, 49);
    // Holds the 7-Zip folder: FormCreate fills it from the settings file and Button69Click writes
    // it back.
    Edit21 = makeTextField(GroupBox31, 8, 20, 249);

    GroupBox32 = makePageBox(Panel10, 144, 101);
    constexpr int kExplanationLeft = 5;
    // The explanation labels keep a 5-pixel margin on both sides of the box.
    constexpr int kExplanationWidth = kBoxWidth - 2 * kExplanationLeft;
    Label39 = makeLabel(GroupBox32, kExplanationLeft, 20, kExplanationWidth);
    Label40 = makeLabel(GroupBox32, kExplanationLeft, 36, kExplanationWidth);
    Label41 = makeLabel(GroupBox32, kExplanationLeft, 52, kExplanationWidth);
    Button69 = makeButton(GroupBox32, kLeftColumn, 72);
}

void TForm1::buildInfoPage()
{
    // Value labels end 8 pixels short of the panel's right edge, matching the captions' left
    // margin. The width is read once here: with a 540-pixel panel, as SpeedButton6Click sets
    // later, it would be 540 - 104 - 8 = 428, but a later resize leaves these labels as they are.
    const int valueWidth = Panel11->width() - kValueLeft - kCaptionLeft;

    Label42 = makeHeading(Panel11);
    Label43 = makeLabel(Panel11, kCaptionLeft, 40, kCaptionWidth);
    Label44 = makeFixedLabel(Panel11, kValueLeft, 40, QStringLiteral("Tolvane v1.3"));
    Label45 = makeLabel(Panel11, kCaptionLeft, 72, kCaptionWidth);
    Label46 = makeFixedLabel(Panel11, kValueLeft, 72, QStringLiteral("Velmo"));
    Label47 = makeLabel(Panel11, kCaptionLeft, 104, kCaptionWidth);
    Label48 = makeFixedLabel(Panel11, kValueLeft, 104, QStringLiteral("Velmo, Ruvek, Zoltrin, Hestor, Quillan"));
    Label52 = makeLabel(Panel11, kCaptionLeft, 136, kCaptionWidth);
    // Four link lines share the caption at 136 and lie 16 pixels apart; the other rows are 32
    // apart.
    Label53 = makeLink(Panel11, 136, QStringLiteral("http://www.example.org/velmo/"));
    Label54 = makeLink(Panel11, 152, QStringLiteral("http://www.example.com/ruvek/"));
    Label55 = makeLink(Panel11, 168, QStringLiteral("http://www.example.net/mafia-fans/"));
    Label61 = makeLink(Panel11, 184, QStringLiteral("http://www.example.org/mafia-mods/"));
    Label56 = makeLabel(Panel11, kCaptionLeft, 216, kCaptionWidth);
    Label49 = makeLink(Panel11, 216, QStringLiteral("velmo@example.com"));
    Label51 = makeLabel(Panel11, kCaptionLeft, 248, kCaptionWidth);
    Label57 = makeLabel(Panel11, kValueLeft, 248, valueWidth);
    Label58 = makeLabel(Panel11, kValueLeft, 264, valueWidth);
    Label59 = makeLabel(Panel11, kCaptionLeft, 296, kCaptionWidth);
    Label60 = makeFixedLabel(Panel11, kValueLeft, 296, QStringLiteral("Ruvek, Zoltrin, Marvot"));
}

}  // namespace workbench
