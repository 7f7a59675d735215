/*
 * Keeps unseen controls out of reach of the keyboard. A CoveredControls filter, owned by the
 * cover, hides the page's visible direct children that the cover overlaps whenever the cover is
 * shown. When the cover hides, it shows exactly those controls again, skipping any that were
 * deleted since. focusFirstSeenControl walks the window's Tab chain and focuses the first control
 * of the page that is visible, enabled, reachable by Tab and at least partly inside the window.
 */
#include "workbench/keyboard_focus.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace workbench {
namespace {

class CoveredControls : public QObject {
public:
    CoveredControls(QWidget* page, QWidget* cover) : QObject(cover), page_(page), cover_(cover)
    {
        cover->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Sent when the cover itself is shown or hidden, not when the whole window is.
        if (event->type() == QEvent::ShowToParent)
            hideCovered();
        else if (event->type() == QEvent::HideToParent)
            showCovered();
        return false;
    }

private:
    void hideCovered()
    {
        for (QWidget* control : page_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Child geometry is relative to the page; adding the page's position moves it into the
            // parent's coordinates, which the cover's geometry uses. For example, a control at
            // (10,20) on a page at (8,40) is tested as (18,60).
            const QRect inParent = control->geometry().translated(page_->pos());
            if (!control->isHidden() && inParent.intersects(cover_->geometry())) {
                control->hide();
                covered_.emplace_back(control);
            }
        }
    }

    void showCovered()
    {
        for (const QPointer<QWidget>& control : covered_)
            if (control)
                control->show();
        covered_.clear();
    }

    QPointer<QWidget> page_;
    QWidget* cover_;
    std::vector<QPointer<QWidget>> covered_;
};

bool takesTabFocus(const QWidget& control)
{
    return (control.focusPolicy() & Qt::TabFocus) && control.isEnabled();
}

bool liesWithinWindow(const QWidget& control)
{
    const QWidget* window = control.window();
    return window->rect().intersects(QRect(control.mapTo(window, QPoint(0, 0)), control.size()));
}

}  // namespace

void hideWhileCovered(QWidget* page, QWidget* cover)
{
    new CoveredControls(page, cover);  // owned by the cover
}

void focusFirstSeenControl(QWidget* page)
{
    QWidget* window = page->window();
    for (QWidget* control = window->nextInFocusChain(); control != window; control = control->nextInFocusChain()) {
        if (page->isAncestorOf(control) && control->isVisibleTo(window) && takesTabFocus(*control) &&
            liesWithinWindow(*control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

}  // namespace workbench
