/*
 * Hands the car list reader's rows to the caller, or its rejection message to the I/O error box.
 */
#include "ui/car_list_loading.h"

namespace ui {

bool loadCarListInto(Dialogs& dialogs, const std::string& path, carlist::CarList& rows)
{
    carlist::LoadResult loaded = carlist::loadCarList(path);
    if (!loaded.rows) {
        dialogs.showIoError(QString::fromStdString(loaded.errorMessage));
        return false;
    }
    rows = std::move(*loaded.rows);
    return true;
}

}  // namespace ui
