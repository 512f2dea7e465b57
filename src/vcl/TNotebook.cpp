#include "vcl/TNotebook.h"

#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "private/Convert.h"
#include "private/NotebookAccessible.h"

#include <QAccessible>

#include <algorithm>
#include <cctype>

namespace {
bool sameIgnoringCase(const String& a, const String& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}
}

TPage::TPage(QWidget* parent, const String& caption)
    : QWidget(parent)
    , TControl(static_cast<QWidget&>(*this))
    , m_caption(caption)
{
}

void TPage::SetAccessibleLabel(TLabel* label)
{
    m_accessibleLabel = label;
    if (label)
        label->SetNamedPage(this);
    presentIfShown();
}

void TPage::DescribePage(const String& text)
{
    const QString description = toQt(text);
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    presentIfShown();
}

void TPage::AccessibleNameChanged()
{
    presentIfShown();
}

void TPage::presentIfShown()
{
    if (auto* form = dynamic_cast<TForm*>(window()); form && isVisible())
        form->presentPageLater();
}

TNotebook::TNotebook(QWidget* parent)
    : QStackedWidget(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    static const bool accessibleInstalled = (QAccessible::installFactory(notebookAccessible), true);
    Q_UNUSED(accessibleInstalled);
}

TPage* TNotebook::AddPage(const String& caption)
{
    auto* page = new TPage(this, caption);
    addWidget(page);
    page->SetBounds({ 0, 0, width(), height() });
    return page;
}

TPage* TNotebook::Page(const String& name) const
{
    for (int i = 0; i < count(); ++i) {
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
    if (auto* form = dynamic_cast<TForm*>(window()))
        form->presentPageLater();
}
