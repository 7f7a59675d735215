#pragma once
// The installer's readme memo. The builder wraps the modder's readme at this memo's width in
// this font, so that the installer shows each readme line as one line.
#include <QFont>
#include <QStringList>

class QPlainTextEdit;

namespace ui {

inline constexpr int kReadmeMemoWidth = 341;
inline constexpr int kReadmeMemoHeight = 113;

// "MS Sans Serif" at 8 points, as the installer's window has it (Liberation Sans stands in).
QFont readmeMemoFont();

// Gives a memo the readme memo's font, size and wrapping: read-only, word wrap at the memo's
// width, a vertical scroll bar that is always there.
void configureReadmeMemo(QPlainTextEdit& memo);

// The lines in which the readme memo shows the text: each paragraph laid out by Qt's text layout
// in the memo's font at the width the memo leaves for text, wrapped where the memo wraps. An
// empty paragraph is an empty line; a line break at the very end adds no line.
QStringList readmeMemoLines(const QString& text);

}  // namespace ui
