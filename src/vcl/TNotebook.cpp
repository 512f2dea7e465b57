#include "TNotebook.h"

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

void TPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The notebook sizes its pages only after their controls were placed.
    AlignControls(*this);
}

TNotebook::TNotebook(QWidget* parent)
    : QStackedWidget(parent)
    , TControl(static_cast<QWidget&>(*this))
{
}

TPage* TNotebook::AddPage(const String& caption)
{
    auto* page = new TPage(this, caption);
    addWidget(page);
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

void TNotebook::SetActivePage(const String& name)
{
    if (TPage* page = Page(name))
        setCurrentWidget(page);
}
