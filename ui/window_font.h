#pragma once
// The fonts of the original windows, with Liberation Sans standing in: it has the metrics of
// "Arial" and of "MS Sans Serif".
#include <QFont>

namespace ui {

// Makes the original's font names draw in Liberation Sans; once per program, before any window.
void substituteOriginalFonts();

// "MS Sans Serif" at 8 points, the font of both programs' windows.
QFont windowFont();

}  // namespace ui
