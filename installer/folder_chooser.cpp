/*
 * Implements the folder chooser window, which has a disabled field for the current folder, a list
 * of folder rows, a drive box and OK. Showing the window, opening a row and choosing a drive all
 * go through openFolder. openFolder stores folder_, rebuilds rows_ from folderListRows, rebuilds
 * the list and refreshes the field, so the list, folder_ and rows_ change together. OK writes the
 * field text plus the folder's closing separator into the wizard's folder field and closes the
 * window, while Escape closes it without writing.
 */
#include "installer/folder_chooser.h"

#include "ui/window_font.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>

namespace installer {
namespace {

constexpr int kClientWidth = 218;
constexpr int kClientHeight = 258;
constexpr int kControlWidth = 217;
// Each list item stores its index into rows_ under this role, which is how openRow finds the row
// behind a clicked item.
constexpr int kRowRole = Qt::UserRole;

}  // namespace

TForm2::TForm2(QLineEdit* wizardFolderField)
    : QWidget(wizardFolderField->window(), Qt::Dialog), wizardFolderField_(wizardFolderField)
{
    setWindowTitle(QStringLiteral("Search Folder"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(ui::windowFont());

    // The text is only a placeholder: openFolder overwrites it through DirectoryListBox1Change
    // each time the chooser is shown, and the field stays disabled, so no folder can be typed.
    Edit1 = new QLineEdit(QStringLiteral("C:\\"), this);
    Edit1->setGeometry(0, 0, kControlWidth, 21);
    Edit1->setEnabled(false);
    Edit1->setAccessibleName(QStringLiteral("Folder"));

    DirectoryListBox1 = new QTreeWidget(this);
    DirectoryListBox1->setGeometry(0, 24, kControlWidth, 185);
    DirectoryListBox1->setHeaderHidden(true);
    DirectoryListBox1->setRootIsDecorated(false);
    DirectoryListBox1->setItemsExpandable(false);
    DirectoryListBox1->setIndentation(12);
    DirectoryListBox1->setAccessibleName(QStringLiteral("Folders"));
    // A double click and an activation both open the row's folder, replacing the whole list.
    connect(DirectoryListBox1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { openRow(item); });
    connect(DirectoryListBox1, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { openRow(item); });

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setGeometry(0, 212, kControlWidth, 21);
    DriveComboBox1->setAccessibleName(QStringLiteral("Drives"));
    // The drive's text becomes the root of the folder opened, with the rest of the ChooserFolder
    // left empty.
    connect(DriveComboBox1, &QComboBox::activated, this, [this](int drive) {
        openFolder({DriveComboBox1->itemText(drive).toStdString(), {}});
    });

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    // Centred on the client width: (218 - 64) / 2 = 77.
    Button1->setGeometry((kClientWidth - 64) / 2, 233, 64, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only shows caused by the program refill drives and folder; a show sent by the window system,
    // such as restoring the window, keeps the folder already open.
    if (!event->spontaneous())
        FormShow();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the chooser as its close button does: the wizard's folder field keeps its text.
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}

void TForm2::FormShow()
{
    // Drives are reloaded on every such show, so the list matches the drives present at that
    // moment.
    DriveComboBox1->clear();
    for (const std::string& drive : chooserDrives())
        DriveComboBox1->addItem(QString::fromStdString(drive));
    openFolder(chooserStartFolder());
}

void TForm2::openFolder(const ChooserFolder& folder)
{
    folder_ = folder;
    rows_ = folderListRows(folder_);
    DirectoryListBox1->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // Each open folder holds the next row; the sub-folders all hang below the last open one.
    QTreeWidgetItem* lastOpen = nullptr;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        auto* item = lastOpen ? new QTreeWidgetItem(lastOpen) : new QTreeWidgetItem(DirectoryListBox1);
        item->setText(0, QString::fromStdString(rows_[row].caption));
        item->setIcon(0, rows_[row].open ? openIcon : closedIcon);
        item->setData(0, kRowRole, row);
        if (rows_[row].open)
            lastOpen = item;
    }
    // Items cannot be collapsed by the user, so everything is expanded once and the tree reads as
    // an indented list.
    DirectoryListBox1->expandAll();
    // Without any open row, no item is made current.
    if (lastOpen)
        DirectoryListBox1->setCurrentItem(lastOpen);
    // Selects the folder's root among the listed drives.
    DriveComboBox1->setCurrentText(QString::fromStdString(folder_.root));
    DirectoryListBox1Change();
}

void TForm2::openRow(QTreeWidgetItem* item)
{
    // The stored row index and the current rows give the folder to open through folderOfRow.
    openFolder(folderOfRow(folder_, rows_, item->data(0, kRowRole).toInt()));
}

void TForm2::DirectoryListBox1Change()
{
    Edit1->setText(QString::fromStdString(folderText(folder_)));
}

void TForm2::Button1Click()
{
    // The field holds the folder without its closing separator; closingSeparatorOf(folder_) adds
    // one Latin-1 character back before the text goes to the wizard.
    wizardFolderField_->setText(Edit1->text() + QChar::fromLatin1(closingSeparatorOf(folder_)));
    close();
}

}  // namespace installer
