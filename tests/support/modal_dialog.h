#pragma once
// Acting on the modal dialog that a call opens, and reading its buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace testing_support {

// Acts on the modal dialog that the next call opens, once its event loop runs. A dialog that
// is of another kind or that the action leaves open (a failed check) is closed, so the test
// goes on.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr) << "no dialog is open";
        if (auto* dialog = qobject_cast<Dialog*>(modal))
            act(*dialog);
        else
            ADD_FAILURE() << "a dialog of another kind is open";
        if (modal->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            modal->reject();
        }
    });
}

inline QStringList buttonTexts(const QList<QAbstractButton*>& buttons)
{
    QStringList texts;
    for (const QAbstractButton* button : buttons)
        texts.append(button->text());
    return texts;
}

}  // namespace testing_support
