/*
 * Keeps captioned pages in a stacked widget and shows one at a time, found by its caption whatever
 * the case. Pages register with the notebook's accessibility object as they are built, and a
 * change of page is passed on to it once the new page is current.
 */
#include "vcl/TNotebook.h"

#include "vcl/TLabel.h"
#include "private/accessibility/Accessibility.h"

#include <algorithm>
#include <cctype>

namespace {
bool sameIgnoringCase(const String& a, const String& b)
{
    // The four-iterator form makes texts of different length unequal; unsigned char keeps
    // std::tolower defined for bytes above 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}
}

TPage::TPage(QWidget* parent, const String& caption, NotebookAccessibility& accessibility)
    : QWidget(parent)
    , TControl(static_cast<QWidget&>(*this))
    , m_caption(caption)
    , m_accessibility(accessibility)
{
    m_accessibility.addPage(*this);
}

void TPage::SetAccessibleLabel(TLabel& label)
{
    m_accessibility.nameAfter(*this, label);
}

TNotebook::TNotebook(QWidget* parent)
    : QStackedWidget(parent)
    , TControl(static_cast<QWidget&>(*this))
    , m_accessibility(new NotebookAccessibility(*this))
{
}

TPage* TNotebook::AddPage(const String& caption)
{
    auto* page = new TPage(this, caption, *m_accessibility);
    addWidget(page);
    page->SetBounds({ 0, 0, width(), height() });
    return page;
}

TPage* TNotebook::Page(const String& name) const
{
    for (int i = 0; i < count(); ++i) {
        // The cast is unchecked, so the stack must hold nothing but TPage widgets, as AddPage
        // ensures. With duplicate captions the first page wins.
        auto* page = static_cast<TPage*>(widget(i));
        if (sameIgnoringCase(page->Caption(), name))
            return page;
    }
    return nullptr;
}

String TNotebook::ActivePage() const
{
    auto* page = static_cast<TPage*>(currentWidget());
    return page ? page->Caption() : String();
}

void TNotebook::BoundsChanged()
{
    // Hidden pages are sized too, so their aligned children are already in place when the page is
    // shown.
    for (int i = 0; i < count(); ++i)
        static_cast<TPage*>(widget(i))->SetBounds({ 0, 0, width(), height() });
}

void TNotebook::SetActivePage(const String& name)
{
    TPage* page = Page(name);
    if (!page || page == currentWidget())
        return;
    // Qt would hand a focus on the outgoing page to a control of the
    // incoming one; here it is simply lost with the page.
    QWidget* focused = window()->focusWidget();
    if (focused && currentWidget() && currentWidget()->isAncestorOf(focused))
        focused->clearFocus();
    setCurrentWidget(page);
    m_accessibility->presentLater();
}
