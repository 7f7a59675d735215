#pragma once
// A visible list of names kept in step with the paired list it shows.
#include "workbench/core/paired_file_list.h"

class QListWidget;

namespace workbench {

// The row selected in a single-selection list; -1 when none is.
int selectedRow(const QListWidget* list);

// Shows the paired list's names row for row. The selected row number stays selected while the
// list still has that row.
void showNames(QListWidget* list, const PairedFileList& files);

}  // namespace workbench
