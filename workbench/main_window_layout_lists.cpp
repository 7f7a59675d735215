// The car list page and the stock-car multi-selection page.
#include "workbench/main_window.h"

#include "workbench/layout_helpers.h"

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace workbench {

using namespace layout;

void TForm1::buildCarListPage()
{
    Label37 = makeHeading(Panel8);
    GroupBox26 = makePageBox(Panel8, 32, 289);

    // The first two column captions follow the language; the ID column's is the same in all.
    ListView1 = new ui::CarListTable(carList_, {QString(), QString(), QStringLiteral("ID")}, GroupBox26);
    ListView1->setGeometry(8, 24, 249, 257);
    ListView1->setFrameShape(QFrame::NoFrame);
    ListView1->setColumnWidth(0, 109);
    ListView1->setColumnWidth(1, 109);
    ListView1->setColumnWidth(2, 31);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 5);
    ListView1->setShowGrid(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setWordWrap(false);
    // The window sorts the rows itself when a column caption is clicked.
    ListView1->setSortingEnabled(false);
    QHeaderView* header = ListView1->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The chosen row stays marked while another control has the focus.
    QPalette palette = ListView1->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    ListView1->setPalette(palette);

    GroupBox27 = makePageBox(Panel8, 328, 73);
    Button63 = makeButton(GroupBox27, kLeftColumn, 19);
    Button64 = makeButton(GroupBox27, kLeftColumn, 46);
    Button65 = makeButton(GroupBox27, kRightColumn, 19);
    Button66 = makeButton(GroupBox27, kRightColumn, 46);
}

void TForm1::buildMultiSelectionPage()
{
    GroupBox29 = makePageBox(Panel9, 32, 305);
    ListBox12 = new QListWidget(GroupBox29);
    ListBox12->setGeometry(10, 24, 245, 265);
    ListBox12->setFrameShape(QFrame::NoFrame);
    ListBox12->setSelectionMode(QAbstractItemView::MultiSelection);  // a click toggles one row

    GroupBox28 = makePageBox(Panel9, 344, 57);
    Button67 = makeButton(GroupBox28, 8, 24, 120);
    Button68 = makeButton(GroupBox28, 136, 24, 120);
}

}  // namespace workbench
