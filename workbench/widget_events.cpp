/*
 * Hooks callbacks onto a widget's mouse events through an event filter object parented to that
 * widget, so each hook is deleted together with the widget. Each public function picks an event
 * type and an accept test, and the filter runs the callback when both match, never consuming the
 * event.
 */
#include "workbench/widget_events.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace workbench {
namespace {

// Watches one event type of one widget; owned by that widget.
class EventHook : public QObject {
public:
    using Accept = std::function<bool(QWidget*, QMouseEvent*)>;

    EventHook(QWidget* widget, QEvent::Type type, Accept accept, std::function<void()> callback)
        : QObject(widget), widget_(widget), type_(type), accept_(std::move(accept)), callback_(std::move(callback))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast is sound because every caller passes a mouse event type.
        if (watched == widget_ && event->type() == type_ && accept_(widget_, static_cast<QMouseEvent*>(event)))
            callback_();
        return false;
    }

private:
    QWidget* widget_;
    QEvent::Type type_;
    Accept accept_;
    std::function<void()> callback_;
};

bool leftButton(QWidget*, QMouseEvent* event)
{
    return event->button() == Qt::LeftButton;
}

}  // namespace

void onMouseMoveOverSurface(QWidget* widget, std::function<void()> callback)
{
    // Without mouse tracking, Qt delivers MouseMove only while a button is held.
    widget->setMouseTracking(true);
    // Moves over a child arrive here too, propagated from the child; those do not count.
    auto overOwnSurface = [](QWidget* watched, QMouseEvent* event) {
        // The position is in the watched widget's coordinates, which childAt expects.
        return watched->childAt(event->position().toPoint()) == nullptr;
    };
    new EventHook(widget, QEvent::MouseMove, overOwnSurface, std::move(callback));
}

void onClick(QWidget* widget, std::function<void()> callback)
{
    new EventHook(widget, QEvent::MouseButtonRelease, leftButton, std::move(callback));
}

void onDoubleClick(QWidget* widget, std::function<void()> callback)
{
    new EventHook(widget, QEvent::MouseButtonDblClick, leftButton, std::move(callback));
}

}  // namespace workbench
