#pragma once
// Both programs' car list table, a report-style view of the car list rows with the columns new
// car, replaced car and ID. It reads the rows where they are kept, so that a long car list is
// shown without a copy of every text. As a report-style list it is one stop of the tab chain and
// one car is selected at a time, by whole row; the keys move that selection over the rows.
#include "cardata/car_list_file.h"

#include <QStringList>
#include <QTableView>

namespace ui {

class CarListModel;

class CarListTable : public QTableView {
public:
    // rows must outlive the table; the table shows them as they stand at each showRows().
    CarListTable(const carlist::CarList& rows, const QStringList& columnCaptions, QWidget* parent);

    // Shows the rows again after they changed; the selection is cleared.
    void showRows();
    int rowCount() const;
    // The row selected, -1 when none is.
    int selectedRow() const;
    void setColumnCaption(int column, const QString& caption);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    CarListModel* model_;
};

}  // namespace ui
