#include "ui/widget_events.h"

#include "ui/held_key_repeats.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <utility>

namespace ui {
namespace {

// Hands every event of one widget to a handler, which tells whether the event ends there (true)
// or goes on to the widget (false); owned by that widget.
class EventHook : public QObject {
public:
    using Handler = std::function<bool(QWidget*, QEvent*)>;

    EventHook(QWidget* widget, Handler handler) : QObject(widget), widget_(widget), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return watched == widget_ && handler_(widget_, event);
    }

private:
    QWidget* widget_;
    Handler handler_;
};

QPoint positionOf(QEvent* event)
{
    return static_cast<QMouseEvent*>(event)->position().toPoint();
}

bool isLeftButton(QEvent* event)
{
    return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// Return or the keypad's Enter with no modifier; Ctrl or Alt with Enter is left to the controls.
bool isPlainEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

void onMouseMoveOverSurface(QWidget* widget, std::function<void()> callback)
{
    widget->setMouseTracking(true);
    new EventHook(widget, [callback = std::move(callback)](QWidget* watched, QEvent* event) {
        // Moves over a child may arrive here too, propagated from the child; those do not count.
        if (event->type() == QEvent::MouseMove && watched->childAt(positionOf(event)) == nullptr)
            callback();
        return false;
    });
}

void onClick(QWidget* widget, std::function<void()> callback)
{
    new EventHook(widget, [callback = std::move(callback), pressed = false](QWidget* watched, QEvent* event) mutable {
        if (event->type() == QEvent::MouseButtonPress) {
            pressed = isLeftButton(event);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const bool clicked = pressed && isLeftButton(event) && watched->rect().contains(positionOf(event));
            pressed = false;
            if (clicked)
                callback();
        }
        return false;
    });
}

void onDoubleClick(QWidget* widget, std::function<void()> callback)
{
    new EventHook(widget, [callback = std::move(callback)](QWidget*, QEvent* event) {
        if (event->type() != QEvent::MouseButtonDblClick || !isLeftButton(event))
            return false;
        callback();
        // Ends here: the widget would take it as a press on whatever the callback moved under the
        // pointer.
        return true;
    });
}

void enterPressesFocusedButton(QWidget* window)
{
    // A button outside a dialog box lets Enter pass on to its window, where it arrives here, its
    // release too.
    new EventHook(window, [repeats = HeldKeyRepeats()](QWidget* watched, QEvent* event) mutable {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool repeat = repeats.isRepeat(*key);
        QWidget* focused = watched->focusWidget();
        if (event->type() != QEvent::KeyPress || !isPlainEnter(key) ||
            (!qobject_cast<QPushButton*>(focused) && !qobject_cast<QToolButton*>(focused)))
            return false;
        // One press is one click, as with Space: holding Enter does not repeat the button's work.
        if (!repeat)
            static_cast<QAbstractButton*>(focused)->click();
        return true;
    });
}

void withoutDragSelection(QWidget* viewport)
{
    new EventHook(viewport, [](QWidget*, QEvent* event) {
        return event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
    });
}

}  // namespace ui
