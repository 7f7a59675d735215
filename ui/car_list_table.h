#pragma once
// The car list file behind both programs' car list view, a report-style table with the columns
// new car, replaced car and ID.
#include "ui/dialogs.h"
#include "cardata/car_list_file.h"

#include <string>

class QTableWidget;

namespace ui {

// Reads the car list file into rows. A file that the reader rejects leaves rows as they were and
// shows the reader's message in the car list file's error box; false then.
bool loadCarListInto(Dialogs& dialogs, const std::string& path, carlist::CarList& rows);
// The same for a file already read.
bool takeLoadedCarList(Dialogs& dialogs, carlist::LoadResult loaded, carlist::CarList& rows);

// Shows the rows in the table, one table row each: caption, sub-item 0 and sub-item 1.
void showCarListRows(QTableWidget* table, const carlist::CarList& rows);

}  // namespace ui
