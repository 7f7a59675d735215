/*
 * Maps the original font names to Liberation Sans and builds the windows' font.
 */
#include "ui/window_font.h"

namespace ui {

void substituteOriginalFonts()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont windowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // 11 pixels is about 8 points at 96 dots per inch.
    font.setPixelSize(11);
    return font;
}

}  // namespace ui
