#include "ui/held_key_repeats.h"

#include <QKeyEvent>

namespace ui {

bool HeldKeyRepeats::isRepeat(const QKeyEvent& key)
{
    if (key.isAutoRepeat())
        return true;
    // Events made up by a program rather than the window system carry no time stamp.
    if (key.timestamp() == 0)
        return false;
    if (key.type() == QEvent::KeyRelease) {
        releasedAt_.insert(key.key(), key.timestamp());
        return false;
    }
    return releasedAt_.value(key.key()) == key.timestamp();
}

}  // namespace ui
