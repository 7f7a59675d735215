#include "ui/readme_memo.h"

namespace ui {

QFont readmeMemoFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

}  // namespace ui
