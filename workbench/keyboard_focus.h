#pragma once
// Where the keyboard focus may go in the window: only to controls the user sees.
class QWidget;

namespace workbench {

// Keeps the controls of `page` that `cover` lies over hidden while `cover` is shown, so that
// neither the keyboard nor assistive technology reaches what nobody sees. The two are children of
// the same parent.
void hideWhileCovered(QWidget* page, QWidget* cover);

// Gives the focus to the first control of `page`, in the order of the Tab key, that lies within
// the window; nothing happens when the page has none.
void focusFirstSeenControl(QWidget* page);

}  // namespace workbench
