#pragma once
// Building blocks of the wizard's fixed layout: each control at its pixel position on its page,
// as the form designer of the original program placed it.
#include <QString>

#include <functional>
#include <tuple>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace installer::layout {

// The bottom row of a page.
constexpr int kButtonRowTop = 312;
constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 25;

// A label as wide as its caption.
QLabel* makeLabel(QWidget* parent, int left, int top, const QString& caption = QString());
// Gives a label its caption and its width to the caption.
void setCaption(QLabel* label, const QString& caption);
// "Mafia Kelvora" at the top of a page.
QLabel* makeTitle(QWidget* page);

QPushButton* makeButton(QWidget* parent, int left, int top, int width = kButtonWidth, int height = kButtonHeight);

// The three buttons at the bottom of a page: back, next or finish, and end.
using ButtonRow = std::tuple<QPushButton*, QPushButton*, QPushButton*>;
ButtonRow makeButtonRow(QWidget* page);

// A drop-down list with an edit field. As in the original, typing into the field leaves no row
// chosen, while the typed text stays.
QComboBox* makeDropDown(QWidget* parent, int left, int top, int width);
// Calls back when the player picks a row or types into the field, not when the program
// chooses a row.
void onDropDownChange(QComboBox* dropDown, std::function<void()> callback);

}  // namespace installer::layout
