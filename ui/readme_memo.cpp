#include "ui/readme_memo.h"

#include "ui/window_font.h"

namespace ui {

QFont readmeMemoFont()
{
    return windowFont();
}

}  // namespace ui
