#pragma once
// Keys as the keyboard sends them: to the control that holds the focus of the active window.
#include <QApplication>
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

// Gives the control the focus of its window, made active, and presses the key there.
inline void pressOn(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    activate(control->window());
    control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control) << "the control cannot take the focus";
    QTest::keyClick(control, key, modifiers);
}

// Presses the key on whichever control of the window holds its focus, the window made active.
inline void pressIn(QWidget* window, Qt::Key key)
{
    activate(window);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused != nullptr && focused->window() == window) << "no control of the window holds the focus";
    QTest::keyClick(focused, key);
}

}  // namespace testing_support
