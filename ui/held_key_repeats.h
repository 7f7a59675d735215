#pragma once
// Tells the repeats of a key held down from fresh presses of it.
#include <QHash>

class QKeyEvent;

namespace ui {

// Qt marks a held key's repeats as auto-repeated, but on X11 now and then it hands one on as a
// release and a fresh press that carry the same time stamp, the mark of a repeat. Whoever asks
// about every key event it sees, releases included, learns those too.
class HeldKeyRepeats {
public:
    // Notes the event; true when it is a repeat of a key held down. A release is known to be one
    // only when marked: whether a press of the same time follows is not known yet.
    bool isRepeat(const QKeyEvent& key);

private:
    QHash<int, quint64> releasedAt_;  // the time stamp of each key's last unmarked release
};

}  // namespace ui
