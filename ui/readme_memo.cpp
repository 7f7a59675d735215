/*
 * Sets up the readme memo and works out in advance where it breaks lines. readmeMemoLines lays out
 * each paragraph with the same font, wrap mode and text width that configureReadmeMemo gives the
 * memo. The width is measured on a throwaway memo configured the same way. Because both functions
 * share kWrapMode and readmeMemoFont, a change to either keeps the predicted lines and the shown
 * lines matching.
 */
#include "ui/readme_memo.h"

#include "ui/window_font.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>

namespace ui {
namespace {

constexpr QTextOption::WrapMode kWrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;

// What the memo's frame, scroll bar and document margins leave of its width.
qreal readmeMemoTextWidth()
{
    QPlainTextEdit memo;
    configureReadmeMemo(memo);
    // The vertical scroll bar is always on, so its width always comes off the text width.
    const int viewportWidth = kReadmeMemoWidth - 2 * memo.frameWidth() - memo.verticalScrollBar()->sizeHint().width();
    return viewportWidth - 2 * memo.document()->documentMargin();
}

}  // namespace

QFont readmeMemoFont()
{
    return windowFont();
}

void configureReadmeMemo(QPlainTextEdit& memo)
{
    memo.setFont(readmeMemoFont());
    memo.resize(kReadmeMemoWidth, kReadmeMemoHeight);
    memo.setReadOnly(true);
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo.setWordWrapMode(kWrapMode);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList readmeMemoLines(const QString& text)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    // Dropping one final line break keeps split from yielding an empty last paragraph, so "a\n"
    // gives the single line "a".
    const QString body = text.endsWith(u'\n') ? text.chopped(1) : text;
    const qreal width = readmeMemoTextWidth();
    QTextOption option;
    option.setWrapMode(kWrapMode);
    for (const QString& paragraph : body.split(u'\n')) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, readmeMemoFont());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Every line gets the full text width, and the layout ends the line where that width
            // runs out.
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

}  // namespace ui
