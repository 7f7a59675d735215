/*
 * Stands in for the program's dialogs so that window tests run without boxes on screen. Each
 * expect call appends an entry to a queue; each box the code under test shows goes through take,
 * which records it in shown_ and pops the front entry when its kind matches. The popped entry
 * gives the answer, and its whileOpen action runs before the answer is returned. The destructor
 * reports any entries still queued when the test ends.
 */
#include "tests/support/scripted_dialogs.h"

#include "ui/box_titles.h"

#include <gtest/gtest.h>

#include <utility>

namespace testing_support {
namespace {

// Names a kind for failure messages; values outside the listed kinds fall through to "unknown".
const char* nameOf(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Message: return "message";
    case BoxKind::Information: return "information";
    case BoxKind::AskInformation: return "information question";
    case BoxKind::AskWarning: return "warning question";
    case BoxKind::Error: return "error";
    case BoxKind::IoError: return "I/O error";
    case BoxKind::Input: return "input";
    case BoxKind::OpenFiles: return "open file";
    }
    return "unknown";
}

}  // namespace

ScriptedDialogs::ScriptedDialogs(QString programTitle) : programTitle_(std::move(programTitle)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    // Reports how many entries are left and the kind of the first one, since the boxes must come
    // in queue order.
    if (!queue_.empty())
        ADD_FAILURE() << queue_.size() << " expected box(es) never shown, the first a "
                      << nameOf(queue_.front().kind) << " box";
}

ScriptedDialogs& ScriptedDialogs::expect(BoxKind kind)
{
    queue_.push_back({.kind = kind});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectQuestion(BoxKind kind, bool yes)
{
    queue_.push_back({.kind = kind, .yes = yes});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(std::optional<QString> answer)
{
    queue_.push_back({.kind = BoxKind::Input, .text = std::move(answer)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFiles(std::optional<QStringList> files)
{
    queue_.push_back({.kind = BoxKind::OpenFiles, .files = std::move(files)});
    return *this;
}

// The action goes onto the entry queued last, so at least one expect call must come before this
// one.
ScriptedDialogs& ScriptedDialogs::whileOpen(std::function<void()> action)
{
    queue_.back().whileOpen = std::move(action);
    return *this;
}


// Records the box before checking it, so shown() also lists boxes that were not expected.
ScriptedDialogs::Expected ScriptedDialogs::take(BoxKind kind, const QString& title,
                                                const QString& text)
{
    shown_.push_back({kind, title, text});
    if (queue_.empty() || queue_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << nameOf(kind) << " box \"" << text.toStdString() << "\""
                      << (queue_.empty() ? std::string(", none was expected")
                                         : std::string(", expected a ")
                                               + nameOf(queue_.front().kind) + " box");
        // A default Expected has yes false and empty text and files, so a question is answered No
        // and an input or file dialog is cancelled.
        return {.kind = kind};  // answers No or Cancel
    }
    // Taken out by swapping: a moved-from optional makes GCC warn of uninitialised reads.
    Expected next{.kind = kind};
    std::swap(next, queue_.front());
    queue_.pop_front();
    // The entry is popped before the action runs, so a box the action itself shows takes the
    // following entry.
    if (next.whileOpen)
        next.whileOpen();
    return next;
}

void ScriptedDialogs::showMessage(const QString& text)
{
    take(BoxKind::Message, programTitle_, text);
}

void ScriptedDialogs::showInformation(const QString& text)
{
    take(BoxKind::Information, ui::informationTitle, text);
}

bool ScriptedDialogs::askInformation(const QString& text)
{
    return take(BoxKind::AskInformation, ui::informationTitle, text).yes;
}

bool ScriptedDialogs::askWarning(const QString& text)
{
    return take(BoxKind::AskWarning, ui::warningTitle, text).yes;
}

void ScriptedDialogs::showError(const QString& text)
{
    take(BoxKind::Error, programTitle_, text);
}

void ScriptedDialogs::showIoError(const QString& text)
{
    take(BoxKind::IoError, ui::ioErrorTitle, text);
}

std::optional<QString> ScriptedDialogs::askText(const QString& title, const QString& prompt,
                                                const QString& /*defaultText*/)
{
    // The default text plays no part; the scripted answer, or nullopt for Cancel, is all that
    // comes back.
    return take(BoxKind::Input, title, prompt).text;
}

std::optional<QStringList> ScriptedDialogs::chooseFiles(ui::OpenDialogState& dialog)
{
    // Copied before any answer changes it, so openRequests() holds the state as it was when the
    // dialog opened.
    openRequests_.push_back(dialog);
    std::optional<QStringList> files = take(BoxKind::OpenFiles, QString(), dialog.filter).files;
    // Only a non-empty list sets the preset name, to its first file; an empty list or a cancel
    // leaves it unchanged.
    if (files && !files->isEmpty())
        dialog.fileName = files->first();
    return files;
}


}  // namespace testing_support
