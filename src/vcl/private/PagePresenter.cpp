/*
 * Sends a focus event for the visible notebook page, once for all requests made before the queued
 * call runs. The window's state is checked in that call, not at the request.
 */
#include "PagePresenter.h"

#include "vcl/TNotebook.h"

#include <QAccessible>
#include <QWidget>

namespace {
TPage* pageOnDisplay(const QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisible() is false under a hidden parent too, so a hidden notebook's pages are passed
        // over.
        if (auto* page = dynamic_cast<TPage*>(widget); page && page->isVisible())
            return page;
    }
    return nullptr;
}

void presentPage(QWidget& window)
{
    // A window not yet active is presented by its activation; a focused
    // control speaks for itself.
    if (!window.isActiveWindow() || window.focusWidget())
        return;
    if (TPage* page = pageOnDisplay(window)) {
        QAccessibleEvent event(page, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
}

void presentPageWhenDone(QWidget& window, bool& pending)
{
    if (pending || !QAccessible::isActive())
        return;
    pending = true;
    // With the window as context, Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(&window, [&window, &pending] {
        pending = false;
        presentPage(window);
    }, Qt::QueuedConnection);
}

bool pageHoldsFocus(const QWidget& window, const QWidget& page)
{
    return page.isVisible() && window.isActiveWindow() && !window.focusWidget();
}
