#pragma once
// The pictures that both programs show.
#include <QIcon>

namespace ui {

// The green arrow pointing right, on the buttons that lead to the stock-car multi-selection.
QIcon rightArrowIcon();

}  // namespace ui
