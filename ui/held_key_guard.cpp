#include "ui/held_key_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace ui {
namespace {

// The boxes, dialogs and modal windows; not the popups and tool tips, which belong to the window
// they open over.
bool isBoxWindow(const QObject* object)
{
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    return widget->isWindow() && (widget->windowType() == Qt::Dialog || widget->isModal());
}

}  // namespace

HeldKeyGuard::HeldKeyGuard(QCoreApplication& application)
{
    application.installEventFilter(this);
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A window given back from minimized has not come up anew.
        if (!event->spontaneous() && isBoxWindow(watched)) {
            cameUpWindow_ = static_cast<QWidget*>(watched);
            keysPressedSinceShown_.clear();
        }
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto& key = static_cast<QKeyEvent&>(*event);
        const bool repeat = repeats_.isRepeat(key);
        return isKeyOfCameUpWindow(watched) && swallows(key, repeat);
    }
    default:
        return false;
    }
}

// Key events reach a window's QWindow first and its focused control next; the control is asked.
bool HeldKeyGuard::isKeyOfCameUpWindow(const QObject* receiver) const
{
    return cameUpWindow_ && receiver->isWidgetType() &&
           static_cast<const QWidget*>(receiver)->window() == cameUpWindow_;
}

bool HeldKeyGuard::swallows(QKeyEvent& key, bool repeat)
{
    if (!repeat) {
        if (key.type() != QEvent::KeyRelease)
            keysPressedSinceShown_.insert(key.key());
        return false;
    }
    if (keysPressedSinceShown_.contains(key.key()))
        return false;
    // Accepted, a shortcut override keeps the repeat from the shortcuts too.
    key.accept();
    return true;
}

}  // namespace ui
