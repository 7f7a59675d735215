/*
 * Checks ui::guarded, which runs a handler and returns whether it reached its end. A thrown
 * std::exception or any other thrown value stops the handler and makes the result false, and one
 * error box records the message. A handler that returns normally gives true and shows no box.
 * ScriptedDialogs answers each box from its queue and records what was shown.
 */
#include "ui/handler_guard.h"

#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_support::BoxKind;
using testing_support::ScriptedDialogs;

TEST(HandlerGuard, AnErrorEndsTheHandlerAndShowsItsMessageInTheErrorBox)
{
    ScriptedDialogs dialogs(QStringLiteral("Tolvane"));
    dialogs.expect(BoxKind::Error);
    bool before = false;
    bool after = false;

    const bool ran = ui::guarded(dialogs, [&] {
        before = true;
        throw std::runtime_error("Cannot open file \"/spiel/maps/grün.bmp\"");
        // Never reached: checking that after stays false proves the throw left the lambda at once.
        after = true;
    });

    EXPECT_FALSE(ran);
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Tolvane"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Cannot open file \"/spiel/maps/grün.bmp\""));
}

TEST(HandlerGuard, WhatIsNoStdExceptionEndsTheHandlerAndIsShownToo)
{
    ScriptedDialogs dialogs;
    dialogs.expect(BoxKind::Error);
    EXPECT_FALSE(ui::guarded(dialogs, [] { throw 42; }));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // A thrown int carries no message, so the box shows this fixed text instead.
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("An error of unknown kind occurred."));
}

TEST(HandlerGuard, AHandlerWithoutErrorRunsToItsEndAndShowsNoBox)
{
    ScriptedDialogs dialogs;
    bool ended = false;

    EXPECT_TRUE(ui::guarded(dialogs, [&] { ended = true; }));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
