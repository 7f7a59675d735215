#pragma once
// Keys as the keyboard sends them: to the control that holds the focus of the active window.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace testing_support {

// Makes the window the one the keyboard types into.
inline void activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// Gives the control the focus of its window, made active; false, with a failure, when it cannot take it.
inline bool focusOn(QWidget* control)
{
    activate(control->window());
    control->setFocus();
    if (QApplication::focusWidget() == control)
        return true;
    ADD_FAILURE() << "the control cannot take the focus";
    return false;
}

// The control of the window, made active, that holds its focus; null, with a failure, when none does.
inline QWidget* focusedControlOf(QWidget* window)
{
    activate(window);
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && focused->window() == window)
        return focused;
    ADD_FAILURE() << "no control of the window holds the focus";
    return nullptr;
}

// Gives the control the focus of its window, made active, and presses the key there.
inline void pressOn(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (focusOn(control))
        QTest::keyClick(control, key, modifiers);
}

// As pressOn, but the key goes down and stays held.
inline void holdOn(QWidget* control, Qt::Key key)
{
    if (focusOn(control))
        QTest::keyPress(control, key);
}

// Presses the key on whichever control of the window holds its focus, the window made active.
inline void pressIn(QWidget* window, Qt::Key key)
{
    if (QWidget* focused = focusedControlOf(window))
        QTest::keyClick(focused, key);
}

// As pressIn, but the key goes down and stays held.
inline void holdIn(QWidget* window, Qt::Key key)
{
    if (QWidget* focused = focusedControlOf(window))
        QTest::keyPress(focused, key);
}

// Types the text into whichever control of the window holds its focus, the window made active.
inline void typeIn(QWidget* window, const QString& text)
{
    if (QWidget* focused = focusedControlOf(window))
        QTest::keyClicks(focused, text);
}

// One repeat of a held key as X11 sends it, a release and a press both marked as repeats, to the
// control of the window that holds its focus; the press meets the shortcuts and mnemonics first.
inline void repeatIn(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = focusedControlOf(window);
    if (focused == nullptr)
        return;
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString();
    for (const bool press : {false, true})
        QTest::simulateEvent(focused, press, key, modifiers, text, true);
}

// A key event with the time stamp that the window system gives it, sent to the control.
inline void sendKey(QWidget* control, QEvent::Type type, Qt::Key key, quint64 timestamp)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(control, &event);
}

// One repeat of a held key as X11 hands it on now and then: a release and a press, both unmarked,
// of one time stamp, to the control of the window that holds its focus.
inline void repeatUnmarkedIn(QWidget* window, Qt::Key key, quint64 timestamp)
{
    if (QWidget* focused = focusedControlOf(window)) {
        sendKey(focused, QEvent::KeyRelease, key, timestamp);
        sendKey(focused, QEvent::KeyPress, key, timestamp);
    }
}

}  // namespace testing_support
