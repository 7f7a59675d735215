#pragma once
// Building blocks of the window's fixed layout: each control is placed at its pixel position in
// its parent, as the form designer of the original program placed it.
#include <QString>

#include <tuple>
#include <utility>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace workbench::layout {

// Group boxes of the pages share one column.
constexpr int kBoxLeft = 8;
constexpr int kBoxWidth = 265;
// Buttons inside a group box stand in two columns.
constexpr int kLeftColumn = 8;
constexpr int kRightColumn = 144;
constexpr int kButtonWidth = 113;
constexpr int kButtonHeight = 21;
constexpr int kEditHeight = 21;

// A page: a white panel without a frame.
QFrame* makePanel(QWidget* window, int left, int top, int width, int height);
QGroupBox* makeGroupBox(QWidget* parent, int left, int top, int width, int height);
// A page's group box in the page column.
QGroupBox* makePageBox(QWidget* page, int top, int height);

// A one-line label; its width leaves room for the longest caption it shows.
QLabel* makeLabel(QWidget* parent, int left, int top, int width);
// A label whose caption never changes, sized to that caption.
QLabel* makeFixedLabel(QWidget* parent, int left, int top, const QString& caption);
// The bold heading at the top left of a page.
QLabel* makeHeading(QWidget* page);

QPushButton* makeButton(QWidget* parent, int left, int top, int width = kButtonWidth, int height = kButtonHeight);
// The "..." picker beside a path field.
QPushButton* makeBrowseButton(QWidget* parent, int left, int top);
// The picker "..." and the clear button "del" at the right end of a box's path row; the clear
// button is enabled once a file has been chosen.
std::pair<QPushButton*, QPushButton*> makeBrowseAndClearButtons(QWidget* box, int top);
// A flat page navigation button ("<< zurück", ">> weiter") in the bottom row of a page, level
// with the lower edge of the box "Erweiterte Einstellungen" beside the pages.
QToolButton* makeNavigationButton(QWidget* page, int left);
// Left positions of the two navigation buttons, right-aligned with the page's group boxes.
constexpr int kBackButtonLeft = 117;
constexpr int kNextButtonLeft = 198;

// A field that shows a chosen file's path; only a picker writes it.
QLineEdit* makePathField(QWidget* parent, int left, int top, int width);
// A field that shows a chosen file's path in grey but also takes typed text.
QLineEdit* makeEditablePathField(QWidget* parent, int left, int top, int width);
QLineEdit* makeTextField(QWidget* parent, int left, int top, int width);

// A list of file names of which one row is selected at a time.
QListWidget* makeFileList(QWidget* parent, int left, int top, int width, int height);

// One row of a sound box: caption, path field, picker "...", clear button "del".
enum class FieldInput { PickedOnly, TypingAccepted };
using FileRow = std::tuple<QLabel*, QLineEdit*, QPushButton*, QPushButton*>;
FileRow makeFileRow(QGroupBox* box, int top, FieldInput input);
// The tops of the five rows of a sound box.
constexpr int kSoundRowTops[] = {24, 56, 88, 120, 152};

}  // namespace workbench::layout
