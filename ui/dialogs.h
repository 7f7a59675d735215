#pragma once
// Every box a program shows goes through this interface: the Qt dialogs in the programs,
// a scripted stand-in in the tests.
#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

// One of the window's file-open dialogs; it keeps the file name last chosen.
struct OpenDialogState {
    QString filter;       // "Name|*.a;*.b|Other|*.c" pairs
    int filterIndex = 1;  // 1-based, as the user last left it
    QString fileName;     // the file last chosen (the first one when several were)
    bool multiSelect = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Plain message box: program title, OK.
    virtual void showMessage(const QString& text) = 0;
    // "Information" box with OK.
    virtual void showInformation(const QString& text) = 0;
    // "Information" box with Yes and No; true only on Yes.
    virtual bool askInformation(const QString& text) = 0;
    // "Warning" box with Yes and No; true only on Yes (No, Escape and closing count as No).
    virtual bool askWarning(const QString& text) = 0;
    // The default error box: program title, error icon, OK.
    virtual void showError(const QString& text) = 0;
    // The car list file's error box: title "I/O Error", error icon, OK.
    virtual void showIoError(const QString& text) = 0;
    // One-line input box; nullopt on Cancel.
    virtual std::optional<QString> askText(const QString& title, const QString& prompt,
                                           const QString& defaultText) = 0;
    // A file-open dialog; the chosen full paths, or nullopt when cancelled. On OK the
    // dialog's state keeps the first chosen file and the filter index left in force.
    virtual std::optional<QStringList> chooseFiles(OpenDialogState& dialog) = 0;
};

}  // namespace ui
