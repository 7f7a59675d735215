#include "ui/car_list_table.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>

#include <cstddef>
#include <utility>

namespace ui {

// Each cell's text is made when the view asks for it, which it does for the rows in sight only.
class CarListModel : public QAbstractTableModel {
public:
    CarListModel(const carlist::CarList& rows, QStringList columnCaptions, QObject* parent)
        : QAbstractTableModel(parent),
          rows_(rows),
          captions_(std::move(columnCaptions)),
          shownRowCount_(static_cast<int>(rows.size()))
    {
    }

    void showRows()
    {
        beginResetModel();
        shownRowCount_ = static_cast<int>(rows_.size());
        endResetModel();
    }

    void setCaption(int column, const QString& caption)
    {
        captions_[column] = caption;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shownRowCount_; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(captions_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The rows may have changed since they were last shown; the view hears of it at showRows().
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(rows_.size()))
            return {};
        const carlist::CarListRow& row = rows_[index.row()];
        // The caption, then the sub-items; a row may hold fewer than there are columns.
        if (index.column() == 0)
            return QString::fromStdString(row.caption);
        const auto subItem = static_cast<std::size_t>(index.column() - 1);
        return subItem < row.subItems.size() ? QString::fromStdString(row.subItems[subItem]) : QString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < captions_.size())
            return captions_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    const carlist::CarList& rows_;
    QStringList captions_;
    int shownRowCount_;  // what the view was last told
};

CarListTable::CarListTable(const carlist::CarList& rows, const QStringList& columnCaptions, QWidget* parent)
    : QTableView(parent), model_(new CarListModel(rows, columnCaptions, this))
{
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Tab and Shift+Tab go on to the page's other controls instead of walking the cells.
    setTabKeyNavigation(false);
}

QModelIndex CarListTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Home and End go to the first and last car, not along the row: a table does that with Ctrl.
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

void CarListTable::showRows()
{
    model_->showRows();
}

int CarListTable::rowCount() const
{
    return model_->rowCount();
}

int CarListTable::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CarListTable::setColumnCaption(int column, const QString& caption)
{
    model_->setCaption(column, caption);
}

}  // namespace ui
