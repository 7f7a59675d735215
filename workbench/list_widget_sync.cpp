/*
 * Rebuilds a visible list from its paired file list: showNames notes the selected row, clears the
 * list and adds one name per row. It then reselects that row number if the new list is long
 * enough.
 */
#include "workbench/list_widget_sync.h"

#include <QListWidget>

namespace workbench {

int selectedRow(const QListWidget* list)
{
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void showNames(QListWidget* list, const PairedFileList& files)
{
    const int selected = selectedRow(list);
    list->clear();
    for (const PairedFile& file : files.rows())
        list->addItem(QString::fromStdString(file.name));
    if (selected < list->count())
        list->setCurrentRow(selected);
}

}  // namespace workbench
