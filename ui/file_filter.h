#pragma once
// The open dialogs' filters are written "Name|*.a;*.b|Other|*.c"; Qt's file dialog wants one
// name filter per entry.
#include <QString>
#include <QStringList>

namespace ui {

// One Qt name filter per name and pattern pair: "Name (*.a *.b)". The file dialog, with its
// HideNameFilterDetails option, shows only the name as written and matches the patterns.
QStringList qtNameFilters(const QString& filter);

// The name filter for a 1-based filter index; the first one for an index outside the list.
QString nameFilterAt(const QStringList& nameFilters, int filterIndex);

// The 1-based index of the entry that the file dialog reports as its selected name filter; 0
// when none matches. With HideNameFilterDetails, Qt 6.4 reports the shown name alone (its white
// space simplified), later versions the whole name filter.
int filterIndexOf(const QString& filter, const QString& selectedNameFilter);

}  // namespace ui
