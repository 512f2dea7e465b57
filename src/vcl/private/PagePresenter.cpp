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
    m_holder = pageOnDisplay();
    if (!m_holder)
        return;
    QAccessibleEvent event(m_holder.data(), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

bool PagePresenter::holdsFocus(const QWidget& page) const
{
    return m_holder == &page && !m_window.focusWidget() && m_window.isActiveWindow();
}

TPage* PagePresenter::pageOnDisplay() const
{
    for (QWidget* widget : m_window.findChildren<QWidget*>()) {
        if (auto* page = dynamic_cast<TPage*>(widget); page && page->isVisible())
            return page;
    }
    return nullptr;
}
