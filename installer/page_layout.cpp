/*
 * Builds the wizard's controls at fixed pixel places and wires its drop-downs. Labels show plain
 * text, and each setCaption resizes them to fit the text. Drop-downs are editable but never add
 * typed text as a row and offer no completion. Typing clears the chosen row quietly, so handlers
 * hear only the two signals that onDropDownChange connects.
 */
#include "installer/page_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace installer::layout {
namespace {

constexpr int kTitleMargin = 8;
constexpr int kTitleFontHeight = 20;
constexpr int kDropDownHeight = 21;

}  // namespace

QLabel* makeLabel(QWidget* parent, int left, int top, const QString& caption)
{
    auto* label = new QLabel(parent);
    label->move(left, top);
    // Names and texts from the package are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    setCaption(label, caption);
    return label;
}

void setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    // adjustSize fits the width to the text in the current font, so after a font change the
    // caption must be set again.
    label->adjustSize();
}

QLabel* makeTitle(QWidget* page)
{
    QLabel* title = makeLabel(page, kTitleMargin, kTitleMargin);
    QFont font = title->font();
    font.setPixelSize(kTitleFontHeight);
    title->setFont(font);
    setCaption(title, QStringLiteral("Mafia Kelvora"));
    return title;
}

QPushButton* makeButton(QWidget* parent, int left, int top, int width, int height)
{
    auto* button = new QPushButton(parent);
    button->setGeometry(left, top, width, height);
    return button;
}

ButtonRow makeButtonRow(QWidget* page)
{
    // Three 89-pixel buttons at x = 8, 128 and 248, leaving 31 pixels between each pair.
    return {makeButton(page, 8, kButtonRowTop), makeButton(page, 128, kButtonRowTop), makeButton(page, 248, kButtonRowTop)};
}

QComboBox* makeDropDown(QWidget* parent, int left, int top, int width)
{
    auto* dropDown = new QComboBox(parent);
    dropDown->setGeometry(left, top, width, kDropDownHeight);
    dropDown->setEditable(true);
    dropDown->setInsertPolicy(QComboBox::NoInsert);
    dropDown->setCompleter(nullptr);
    QLineEdit* field = dropDown->lineEdit();
    QObject::connect(field, &QLineEdit::textEdited, dropDown, [dropDown, field](const QString& typed) {
        // setCurrentIndex(-1) empties the field and moves its cursor. The typed text and the
        // cursor are put back while signals are blocked, so no handler sees the index change.
        const int cursor = field->cursorPosition();
        const QSignalBlocker quiet(dropDown);
        dropDown->setCurrentIndex(-1);
        dropDown->setEditText(typed);
        field->setCursorPosition(cursor);
    });
    return dropDown;
}

void onDropDownChange(QComboBox* dropDown, std::function<void()> callback)
{
    // activated fires only when the player picks a row, never when code calls setCurrentIndex.
    QObject::connect(dropDown, &QComboBox::activated, dropDown, [callback] { callback(); });
    QObject::connect(dropDown->lineEdit(), &QLineEdit::textEdited, dropDown, [callback] { callback(); });
}

}  // namespace installer::layout
