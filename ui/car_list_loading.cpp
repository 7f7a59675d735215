#include "ui/car_list_loading.h"

namespace ui {

bool loadCarListInto(Dialogs& dialogs, const std::string& path, carlist::CarList& rows)
{
    return takeLoadedCarList(dialogs, carlist::loadCarList(path), rows);
}

bool takeLoadedCarList(Dialogs& dialogs, carlist::LoadResult loaded, carlist::CarList& rows)
{
    if (!loaded.rows) {
        dialogs.showIoError(QString::fromStdString(loaded.errorMessage));
        return false;
    }
    rows = std::move(*loaded.rows);
    return true;
}

}  // namespace ui
