/*
 * Shows an error that ended a guarded handler in the error box, with its own message or a fixed
 * text.
 */
#include "ui/handler_guard.h"

namespace ui {

void showUnhandled(Dialogs& dialogs, const std::exception& error)
{
    dialogs.showError(QString::fromUtf8(error.what()));
}

void showUnhandledOfUnknownKind(Dialogs& dialogs)
{
    dialogs.showError(QStringLiteral("An error of unknown kind occurred."));
}

}  // namespace ui
