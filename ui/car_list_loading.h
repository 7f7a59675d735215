#pragma once
// The car list file read into the rows behind both programs' car list table.
#include "ui/dialogs.h"
#include "cardata/car_list_file.h"

#include <string>

namespace ui {

// Reads the car list file into rows. A file that the reader rejects leaves rows as they were and
// shows the reader's message in the car list file's error box; false then.
bool loadCarListInto(Dialogs& dialogs, const std::string& path, carlist::CarList& rows);

}  // namespace ui
