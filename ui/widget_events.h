#pragma once
// Small hooks for the widget events the window reacts to but Qt offers no signal for.
#include <functional>

class QWidget;

namespace ui {

// Calls back when the pointer moves over the widget's own surface, not over a control inside it.
void onMouseMoveOverSurface(QWidget* widget, std::function<void()> callback);

// Calls back on a click: a left press and its release over the widget. The second click of a
// double click does not count again.
void onClick(QWidget* widget, std::function<void()> callback);

// Calls back on a double click with the left button anywhere over the widget, in place of the
// widget's own handling of it.
void onDoubleClick(QWidget* widget, std::function<void()> callback);

// Enter (Return or the keypad's Enter) presses the push or tool button of this window that holds the
// keyboard focus, as Space does. Check and radio buttons and every other control keep their keys;
// so do the message and input boxes, which are windows of their own.
void enterPressesFocusedButton(QWidget* window);

// A list's viewport no longer sees the pointer move while a button is held, so that a drag over
// its rows selects none of them: each click stands for itself.
void withoutDragSelection(QWidget* viewport);

}  // namespace ui
