#include "ui/qt_dialogs.h"

#include "ui/box_titles.h"
#include "ui/file_filter.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace ui {
namespace {

// The buttons' English words, in the toolkit's translation for the language in force. They are
// named here rather than left to the desktop's theme, which may word them otherwise ("&OK").
QString buttonText(const char* englishText)
{
    return QCoreApplication::translate("QPlatformTheme", englishText);
}

// The texts carry Windows line breaks; a Qt label would turn the CR into a line of its own.
QString withQtLineBreaks(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The texts hold names and paths that the user typed, so they are never read as markup.
void setPlainText(QMessageBox& box, const QString& text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(withQtLineBreaks(text));
}

void showOkBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, QString(), QMessageBox::NoButton, owner);
    setPlainText(box, text);
    box.setDefaultButton(box.addButton(buttonText("OK"), QMessageBox::AcceptRole));
    box.exec();
}

// Yes is the default; Escape and closing the box answer No.
bool askYesNo(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, QString(), QMessageBox::NoButton, owner);
    setPlainText(box, text);
    QPushButton* yes = box.addButton(buttonText("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(buttonText("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace

QtDialogs::QtDialogs(QWidget* owner, QString programTitle)
    : owner_(owner), programTitle_(std::move(programTitle))
{
}

void QtDialogs::showMessage(const QString& text)
{
    showOkBox(owner_, QMessageBox::NoIcon, programTitle_, text);
}

void QtDialogs::showInformation(const QString& text)
{
    showOkBox(owner_, QMessageBox::Information, informationTitle, text);
}

bool QtDialogs::askInformation(const QString& text)
{
    return askYesNo(owner_, QMessageBox::Information, informationTitle, text);
}

bool QtDialogs::askWarning(const QString& text)
{
    return askYesNo(owner_, QMessageBox::Warning, warningTitle, text);
}

void QtDialogs::showError(const QString& text)
{
    showOkBox(owner_, QMessageBox::Critical, programTitle_, text);
}

void QtDialogs::showIoError(const QString& text)
{
    showOkBox(owner_, QMessageBox::Critical, ioErrorTitle, text);
}

std::optional<QString> QtDialogs::askText(const QString& title, const QString& prompt,
                                          const QString& defaultText)
{
    QInputDialog box(owner_);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(withQtLineBreaks(prompt));
    box.setTextValue(defaultText);
    box.setOkButtonText(buttonText("OK"));
    box.setCancelButtonText(buttonText("Cancel"));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<QStringList> QtDialogs::chooseFiles(OpenDialogState& dialog)
{
    QFileDialog box(owner_);
    box.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    // The chosen file need not exist; Qt offers no multi-selection of files that need not exist.
    box.setFileMode(dialog.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    const QStringList nameFilters = qtNameFilters(dialog.filter);
    box.setNameFilters(nameFilters);
    box.selectNameFilter(nameFilterAt(nameFilters, dialog.filterIndex));
    if (!dialog.fileName.isEmpty()) {
        const QFileInfo lastChosen(dialog.fileName);
        box.setDirectory(lastChosen.absolutePath());
        box.selectFile(lastChosen.fileName());
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = box.selectedFiles();
    dialog.fileName = files.value(0);
    dialog.filterIndex = filterIndexOf(dialog.filter, box.selectedNameFilter());
    return files;
}

}  // namespace ui
