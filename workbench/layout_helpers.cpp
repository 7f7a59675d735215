/*
 * Builds the window's controls without layouts: each maker creates a control as a child of the
 * given parent, fixes its pixel geometry through placed and sets the look its role needs. Group
 * boxes share one CaptionOnFrameStyle proxy, created on first use and parented to the application,
 * which draws each caption across the frame's top line. Composite makers such as makeFileRow and
 * makeBrowseAndClearButtons build on the simpler ones, so a change to makeButton or makePathField
 * reaches every row that uses them.
 */
#include "workbench/layout_helpers.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace workbench::layout {
namespace {

// Every makeLabel is this one text line tall; a caption that needs more height is clipped rather
// than growing the label.
constexpr int kLabelHeight = 13;
constexpr int kSmallButtonWidth = 25;
constexpr int kNavigationTop = 379;
constexpr int kNavigationButtonWidth = 75;
constexpr int kNavigationButtonHeight = 22;
constexpr int kHeadingMargin = 8;

// Sets the geometry and hands back the same pointer with the caller's widget type, so each maker
// can create, place and keep a control in one expression.
template <class Widget>
Widget* placed(Widget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Draws a group box as the original's toolkit does: the frame's top line runs through the middle
// of the caption, so that controls placed at the original's positions lie inside the frame.
class CaptionOnFrameStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box)
            return QProxyStyle::subControlRect(control, option, part, widget);
        // All three rectangles follow the font height. For example, with a 16-pixel font the frame
        // starts 8 pixels down, halfway through the caption, and the contents start 16 pixels
        // down, below it.
        const int captionHeight = box->fontMetrics.height();
        switch (part) {
        case SC_GroupBoxLabel:
            return {kCaptionIndent, 0, box->fontMetrics.horizontalAdvance(box->text) + 2 * kCaptionPadding, captionHeight};
        case SC_GroupBoxFrame:
            return box->rect.adjusted(0, captionHeight / 2, 0, 0);
        case SC_GroupBoxContents:
            return box->rect.adjusted(1, captionHeight, -1, -1);
        default:
            return {};  // the boxes have no check box
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // Order matters here: the frame is drawn first, then the caption rectangle is filled with
        // the window colour to cut the top line, and only then is the text drawn into that gap.
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->save();
        painter->setPen(QColor(0xb4, 0xb4, 0xb4));
        // A rectangle drawn with a one-pixel pen reaches one pixel past its width and height,
        // hence the -1 that keeps the right and bottom lines inside the widget.
        painter->drawRect(frame.adjusted(0, 0, -1, -1));
        painter->fillRect(caption, box->palette.window());
        painter->restore();
        drawItemText(painter, caption.adjusted(kCaptionPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
    }

private:
    static constexpr int kCaptionIndent = 6;
    static constexpr int kCaptionPadding = 2;
};

// One style for all group boxes, deleted with the application.
QStyle* groupBoxStyle()
{
    // QPointer clears itself if the application deletes the style, so a later call builds a new
    // one instead of handing out a dangling pointer.
    static QPointer<QStyle> style;
    if (!style) {
        style = new CaptionOnFrameStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

QFrame* makePanel(QWidget* window, int left, int top, int width, int height)
{
    auto* panel = placed(new QFrame(window), left, top, width, height);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);  // the extended settings cover the swap page
    return panel;
}

QGroupBox* makeGroupBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = placed(new QGroupBox(parent), left, top, width, height);
    box->setStyle(groupBoxStyle());
    return box;
}

QGroupBox* makePageBox(QWidget* page, int top, int height)
{
    return makeGroupBox(page, kBoxLeft, top, kBoxWidth, height);
}

QLabel* makeLabel(QWidget* parent, int left, int top, int width)
{
    return placed(new QLabel(parent), left, top, width, kLabelHeight);
}

// The size comes from adjustSize after the caption is set, so it fits exactly that caption; a
// later setText would not resize the label.
QLabel* makeFixedLabel(QWidget* parent, int left, int top, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLabel* makeHeading(QWidget* page)
{
    // Spans the page less a margin on each side, so the page needs its final width first. On a
    // page 281 pixels wide, the heading is 265 wide at (8, 8).
    QLabel* heading = makeLabel(page, kHeadingMargin, kHeadingMargin, page->width() - 2 * kHeadingMargin);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

QPushButton* makeButton(QWidget* parent, int left, int top, int width, int height)
{
    return placed(new QPushButton(parent), left, top, width, height);
}

QPushButton* makeBrowseButton(QWidget* parent, int left, int top)
{
    return makeButton(parent, left, top, kSmallButtonWidth, kButtonHeight);
}

std::pair<QPushButton*, QPushButton*> makeBrowseAndClearButtons(QWidget* box, int top)
{
    // Example: the picker spans 208 to 231, 24 wide, and the clear button spans 232 to 256, 25
    // wide.
    constexpr int kBrowseLeft = 208;
    constexpr int kClearLeft = 232;
    // One pixel narrower than a lone picker, so that the two buttons touch without overlapping.
    QPushButton* browse = makeButton(box, kBrowseLeft, top, kClearLeft - kBrowseLeft, kButtonHeight);
    QPushButton* clear = makeButton(box, kClearLeft, top, kSmallButtonWidth, kButtonHeight);
    clear->setEnabled(false);
    return {browse, clear};
}

QToolButton* makeNavigationButton(QWidget* page, int left)
{
    auto* button = placed(new QToolButton(page), left, kNavigationTop, kNavigationButtonWidth, kNavigationButtonHeight);
    button->setAutoRaise(true);
    return button;
}

QLineEdit* makePathField(QWidget* parent, int left, int top, int width)
{
    QLineEdit* field = makeEditablePathField(parent, left, top, width);
    field->setReadOnly(true);
    return field;
}

QLineEdit* makeEditablePathField(QWidget* parent, int left, int top, int width)
{
    QLineEdit* field = makeTextField(parent, left, top, width);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    field->setPalette(palette);
    return field;
}

QLineEdit* makeTextField(QWidget* parent, int left, int top, int width)
{
    return placed(new QLineEdit(parent), left, top, width, kEditHeight);
}

QListWidget* makeFileList(QWidget* parent, int left, int top, int width, int height)
{
    auto* list = placed(new QListWidget(parent), left, top, width, height);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

FileRow makeFileRow(QGroupBox* box, int top, FieldInput input)
{
    constexpr int kFieldLeft = 88;
    constexpr int kFieldWidth = 105;
    constexpr int kCaptionLeft = 5;
    constexpr int kCaptionDrop = 4;  // the caption's text line sits level with the field's
    QLabel* caption = makeLabel(box, kCaptionLeft, top + kCaptionDrop, kFieldLeft - kCaptionLeft);
    QLineEdit* field = input == FieldInput::PickedOnly ? makePathField(box, kFieldLeft, top, kFieldWidth)
                                                       : makeEditablePathField(box, kFieldLeft, top, kFieldWidth);
    const auto [browse, clear] = makeBrowseAndClearButtons(box, top);
    return {caption, field, browse, clear};
}

}  // namespace workbench::layout
