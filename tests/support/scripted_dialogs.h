#pragma once
// The dialogs of the window tests: every box is recorded, and answered from a queue the test
// fills beforehand. A box that the test did not expect (or of another kind than the next one
// expected) fails the test; so does an expected box that never came.
#include "ui/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

enum class BoxKind { Message, Information, AskInformation, AskWarning, Error, IoError, Input, OpenFiles };

struct ShownBox {
    BoxKind kind;
    QString title;  // as the user would see it; empty for the file dialogs, which show Qt's own
    QString text;   // the message, an input box's prompt, an open dialog's filter or the start folder
};

class ScriptedDialogs : public ui::Dialogs {
public:
    explicit ScriptedDialogs(QString programTitle = QStringLiteral("Tolvane"));
    ~ScriptedDialogs() override;  // fails the test when expected boxes are left over

    // Queue the next box. Boxes with only OK need no answer.
    ScriptedDialogs& expect(BoxKind kind);
    ScriptedDialogs& expectQuestion(BoxKind kind, bool yes);          // AskWarning / AskInformation
    ScriptedDialogs& expectInput(std::optional<QString> answer);     // nullopt = Cancel
    ScriptedDialogs& expectFiles(std::optional<QStringList> files);  // nullopt = Cancel
    // Runs action while the box queued last is open, before it is answered: what another program
    // does while the user thinks.
    ScriptedDialogs& whileOpen(std::function<void()> action);

    const std::vector<ShownBox>& shown() const { return shown_; }
    // The state of each open dialog at the moment it was shown (filter index, preset file name).
    const std::vector<ui::OpenDialogState>& openRequests() const { return openRequests_; }
    bool allAnswered() const { return queue_.empty(); }

    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    bool askInformation(const QString& text) override;
    bool askWarning(const QString& text) override;
    void showError(const QString& text) override;
    void showIoError(const QString& text) override;
    std::optional<QString> askText(const QString& title, const QString& prompt,
                                   const QString& defaultText) override;
    std::optional<QStringList> chooseFiles(ui::OpenDialogState& dialog) override;

private:
    struct Expected {
        BoxKind kind;
        bool yes = false;                       // a question's answer
        std::optional<QString> text = {};       // an input box's or the folder chooser's answer
        std::optional<QStringList> files = {};  // an open dialog's answer
        std::function<void()> whileOpen = {};
    };

    // Records the box and takes the next expected answer (a default one when unexpected).
    Expected take(BoxKind kind, const QString& title, const QString& text);

    QString programTitle_;
    std::deque<Expected> queue_;
    std::vector<ShownBox> shown_;
    std::vector<ui::OpenDialogState> openRequests_;
};

}  // namespace testing_support
