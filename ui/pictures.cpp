#include "ui/pictures.h"

// The pictures live in a static library, which links them only when asked to.
static void initUiResources()
{
    Q_INIT_RESOURCE(ui);
}

namespace ui {

QIcon rightArrowIcon()
{
    initUiResources();
    return QIcon(QStringLiteral(":/ui/arrow_right.png"));
}

}  // namespace ui
