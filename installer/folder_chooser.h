#pragma once
// The folder chooser "Search Folder": the folders of a drive as a tree-like list, the drives
// below it, and "OK", which writes the chosen folder into the wizard's folder field.
#include "installer/core/chooser_folder.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace installer {

class TForm2 : public QWidget {
public:
    // wizardFolderField: the field that "OK" writes; the chooser lies over its window.
    explicit TForm2(QLineEdit* wizardFolderField);

    void FormShow();
    void DirectoryListBox1Change();
    void Button1Click();
    // Shows a folder in the list, as opening it or choosing its drive does.
    void openFolder(const ChooserFolder& folder);
    const ChooserFolder& folder() const { return folder_; }

    QLineEdit* Edit1 = nullptr;
    QTreeWidget* DirectoryListBox1 = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openRow(QTreeWidgetItem* item);

    QLineEdit* wizardFolderField_;
    ChooserFolder folder_;
    std::vector<FolderListRow> rows_;
};

}  // namespace installer
