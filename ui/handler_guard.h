#pragma once
// Every event handler and creation step runs inside this guard: an error ends the handler
// where it was raised and is shown in the default error box; what was done before stays done.
#include "ui/dialogs.h"

#include <exception>
#include <utility>

namespace ui {

void showUnhandled(Dialogs& dialogs, const std::exception& error);
// For what was thrown without being a std::exception, and so carries no message.
void showUnhandledOfUnknownKind(Dialogs& dialogs);

// Runs the handler; false when it ended in an error (which has been shown).
template <typename Handler>
bool guarded(Dialogs& dialogs, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        showUnhandled(dialogs, error);
        return false;
    } catch (...) {
        showUnhandledOfUnknownKind(dialogs);
        return false;
    }
}

}  // namespace ui
