/*
 * Turns the "Name|patterns" filter string into Qt name filters and maps a dialog's selected filter
 * back to a 1-based index; both directions build their texts through entriesOf, so they match.
 */
#include "ui/file_filter.h"

namespace ui {
namespace {

struct Entry {
    QString name;
    QString nameFilter;
};

QList<Entry> entriesOf(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QList<Entry> entries;
    // A trailing name without patterns is dropped; for example "Cars|*.4ds;*.bmp" gives "Cars
    // (*.4ds *.bmp)".
    for (qsizetype name = 0; name + 1 < parts.size(); name += 2) {
        const QString patterns = parts[name + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        entries.append({parts[name], parts[name] + QStringLiteral(" (") + patterns + u')'});
    }
    return entries;
}

}  // namespace

QStringList qtNameFilters(const QString& filter)
{
    QStringList nameFilters;
    for (const Entry& entry : entriesOf(filter))
        nameFilters.append(entry.nameFilter);
    return nameFilters;
}

QString nameFilterAt(const QStringList& nameFilters, int filterIndex)
{
    if (filterIndex >= 1 && filterIndex <= nameFilters.size())
        return nameFilters[filterIndex - 1];
    // An empty list yields an empty string here.
    return nameFilters.value(0);
}

int filterIndexOf(const QString& filter, const QString& selectedNameFilter)
{
    const QList<Entry> entries = entriesOf(filter);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Either form matches, since the dialog may report the whole name filter or the shown name
        // alone.
        if (entries[i].nameFilter == selectedNameFilter
            || entries[i].name.simplified() == selectedNameFilter)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace ui
