#pragma once
// The texts that a table view shows, read as a person reads them off the screen.
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QString>

namespace testing_support {

inline QString cellText(const QAbstractItemView* table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

inline QString columnCaption(const QAbstractItemView* table, int column)
{
    return table->model()->headerData(column, Qt::Horizontal).toString();
}

}  // namespace testing_support
