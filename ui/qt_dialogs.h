/*
 * Declares the real boxes behind Dialogs. Each one is parented to the owner window and is held
 * open by exec until the user answers it.
 */
#pragma once
#include "ui/dialogs.h"

class QWidget;

namespace ui {

// The dialogs as the user sees them, owned by the program's main window.
class QtDialogs : public Dialogs {
public:
    QtDialogs(QWidget* owner, QString programTitle);

    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    bool askInformation(const QString& text) override;
    bool askWarning(const QString& text) override;
    void showError(const QString& text) override;
    void showIoError(const QString& text) override;
    std::optional<QString> askText(const QString& title, const QString& prompt,
                                   const QString& defaultText) override;
    std::optional<QStringList> chooseFiles(OpenDialogState& dialog) override;

private:
    QWidget* owner_;
    // This is the title of plain message boxes and of the error box. The information, warning and
    // I/O error boxes use fixed titles instead.
    QString programTitle_;
};

}  // namespace ui
