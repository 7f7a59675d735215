#pragma once
// Keeps a key held down while a box comes up from answering the box.
#include "ui/held_key_repeats.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class QCoreApplication;
class QKeyEvent;
class QWidget;

namespace ui {

// Watches the keys of the whole application. A dialog window or modal window that comes up takes
// the repeats of a key only once the key was pressed in it: the key that was held on the button
// that opened a box repeats into the box as no answer, shortcuts and mnemonics included.
class HeldKeyGuard : public QObject {
public:
    explicit HeldKeyGuard(QCoreApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isKeyOfCameUpWindow(const QObject* receiver) const;
    bool swallows(QKeyEvent& key, bool repeat);

    HeldKeyRepeats repeats_;
    QPointer<QWidget> cameUpWindow_;
    QSet<int> keysPressedSinceShown_;
};

}  // namespace ui
