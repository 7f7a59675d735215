/*
 * Tests ScriptedDialogs, the queue-driven dialogs the workbench tests rely on. Expectations are
 * chained in order, and each box call takes the front one and answers from it. Every box is
 * recorded with its kind, title and text, and openRequests keeps the OpenDialogState as it stood
 * at each chooseFiles call. A box with nothing queued, or of another kind than the front, adds a
 * non-fatal failure and gets the refusing answer. Expectations still queued when the object is
 * destroyed fail the test.
 */
#include "tests/support/scripted_dialogs.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::BoxKind;
using testing_support::ScriptedDialogs;
using testing_support::ShownBox;

TEST(ScriptedDialogs, AnswersFromTheQueueInOrderAndRecordsWhatTheUserSaw)
{
    ScriptedDialogs dialogs(QStringLiteral("Setup"));
    // Each expect call returns the object itself, so the script chains; the calls below must come
    // in this same order.
    dialogs.expect(BoxKind::Message)
        .expectQuestion(BoxKind::AskWarning, true)
        .expectQuestion(BoxKind::AskInformation, false)
        .expectInput(QStringLiteral("Audi A4"))
        .expectInput(std::nullopt)
        .expect(BoxKind::Information)
        .expect(BoxKind::Error)
        .expect(BoxKind::IoError);

    dialogs.showMessage(QStringLiteral("Kein Eintrag ausgewählt!"));
    EXPECT_TRUE(dialogs.askWarning(QStringLiteral("Wirklich löschen?")));
    EXPECT_FALSE(dialogs.askInformation(QStringLiteral("Ordner öffnen?")));
    EXPECT_EQ(dialogs.askText(QStringLiteral("Auto-Name"), QStringLiteral("Name:"), QString()),
              QStringLiteral("Audi A4"));
    EXPECT_EQ(dialogs.askText(QStringLiteral("Farb-Name"), QStringLiteral("Farbe:"), QString()),
              std::nullopt);
    dialogs.showInformation(QStringLiteral("Fertig"));
    dialogs.showError(QStringLiteral("List index out of bounds (5)"));
    dialogs.showIoError(QStringLiteral("File \"carlist.sav\" does not exist!"));

    // Titles follow the kind: questions, information and I/O errors get fixed titles, while
    // messages and errors take the title given at construction, here "Setup".
    const std::vector<ShownBox> expected = {
        {BoxKind::Message, QStringLiteral("Setup"), QStringLiteral("Kein Eintrag ausgewählt!")},
        {BoxKind::AskWarning, QStringLiteral("Warning"), QStringLiteral("Wirklich löschen?")},
        {BoxKind::AskInformation, QStringLiteral("Information"), QStringLiteral("Ordner öffnen?")},
        {BoxKind::Input, QStringLiteral("Auto-Name"), QStringLiteral("Name:")},
        {BoxKind::Input, QStringLiteral("Farb-Name"), QStringLiteral("Farbe:")},
        {BoxKind::Information, QStringLiteral("Information"), QStringLiteral("Fertig")},
        {BoxKind::Error, QStringLiteral("Setup"), QStringLiteral("List index out of bounds (5)")},
        {BoxKind::IoError, QStringLiteral("I/O Error"), QStringLiteral("File \"carlist.sav\" does not exist!")},
    };
    // Stops before the loop indexes past the recorded boxes if fewer were shown.
    ASSERT_EQ(dialogs.shown().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dialogs.shown()[i].kind, expected[i].kind) << "box " << i;
        EXPECT_EQ(dialogs.shown()[i].title, expected[i].title) << "box " << i;
        EXPECT_EQ(dialogs.shown()[i].text, expected[i].text) << "box " << i;
    }
    // True only once every queued expectation has been used.
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST(ScriptedDialogs, AnOpenDialogIsRecordedAsShownAndKeepsTheFirstChosenFile)
{
    ScriptedDialogs dialogs;
    dialogs.expectFiles(QStringList({QStringLiteral("/mods/a.bmp"), QStringLiteral("/mods/b.tga")}))
        .expectFiles(std::nullopt);
    // Starts at "/old.bmp" with filter index 3; the first request records that state unchanged.
    ui::OpenDialogState dialog{QStringLiteral("maps-files|*.bmp"), 3, QStringLiteral("/old.bmp"), true};

    EXPECT_EQ(dialogs.chooseFiles(dialog),
              QStringList({QStringLiteral("/mods/a.bmp"), QStringLiteral("/mods/b.tga")}));
    // Of the two files returned, only the first is written back as the next start.
    EXPECT_EQ(dialog.fileName, QStringLiteral("/mods/a.bmp"));
    EXPECT_EQ(dialogs.chooseFiles(dialog), std::nullopt);
    // A cancelled choice leaves the earlier pick, and the second request shows it started there.
    EXPECT_EQ(dialog.fileName, QStringLiteral("/mods/a.bmp"));

    ASSERT_EQ(dialogs.openRequests().size(), 2u);
    EXPECT_EQ(dialogs.openRequests()[0].fileName, QStringLiteral("/old.bmp"));
    EXPECT_EQ(dialogs.openRequests()[0].filterIndex, 3);
    EXPECT_EQ(dialogs.openRequests()[1].fileName, QStringLiteral("/mods/a.bmp"));
}

TEST(ScriptedDialogs, AnUnexpectedBoxFailsTheTestAndIsAnsweredNo)
{
    ScriptedDialogs dialogs;
    bool answer = true;
    // With nothing queued, a question is answered false and the failure names the box kind and its
    // text.
    EXPECT_NONFATAL_FAILURE(answer = dialogs.askWarning(QStringLiteral("Seite neu beginnen?")),
                            "unexpected warning question box \"Seite neu beginnen?\"");
    EXPECT_FALSE(answer);
}

TEST(ScriptedDialogs, ABoxOfAnotherKindThanExpectedFailsTheTestAndIsCancelled)
{
    ScriptedDialogs dialogs;
    dialogs.expect(BoxKind::Message);
    std::optional<QString> answer = QStringLiteral("not cancelled");
    // The queued Message is not used up by the mismatched input box, which gets nullopt.
    EXPECT_NONFATAL_FAILURE(
        answer = dialogs.askText(QStringLiteral("Auto hinzufügen"), QStringLiteral("Name:"), QString()),
        "unexpected input box \"Name:\", expected a message box");
    EXPECT_EQ(answer, std::nullopt);
    // Uses up the queued message; otherwise the destructor would report it as never shown.
    dialogs.showMessage(QStringLiteral("still expected"));
}

TEST(ScriptedDialogs, AnExpectedBoxThatNeverCameFailsTheTest)
{
    // The braces put the destruction inside the checked statement, so the failure for the
    // unanswered question is caught here.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectQuestion(BoxKind::AskWarning, true);
        },
        "1 expected box(es) never shown, the first a warning question box");
}

}  // namespace
