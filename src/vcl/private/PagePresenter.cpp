#include "PagePresenter.h"

#include "../TNotebook.h"

#include <QAccessible>
#include <QWidget>

void PagePresenter::presentLater()
{
    if (m_pending || !QAccessible::isActive())
        return;
    m_pending = true;
    QMetaObject::invokeMethod(&m_window, [this] { presentNow(); }, Qt::QueuedConnection);
}

void PagePresenter::presentNow()
{
    m_pending = false;
    // A window not yet active is presented by its activation; a focused
    // control speaks for itself.
    if (!m_window.isActiveWindow() || m_window.focusWidget())
        return;
    TPage* page = pageOnDisplay();
    if (!page)
        return;
    QAccessibleEvent event(page, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

bool PagePresenter::holdsFocus(const QWidget& page) const
{
    return page.isVisible() && m_window.isActiveWindow() && !m_window.focusWidget();
}

TPage* PagePresenter::pageOnDisplay() const
{
    for (QWidget* widget : m_window.findChildren<QWidget*>()) {
        if (auto* page = dynamic_cast<TPage*>(widget); page && page->isVisible())
            return page;
    }
    return nullptr;
}
