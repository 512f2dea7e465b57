/*
 * Supplies the accessible interfaces of notebooks and their pages, chosen in notebookAccessible()
 * by the object's dynamic type; any other object gets null. A page's interface stores neither name
 * nor focus: it asks the page and its form at each query, so no update has to reach it.
 */
#include "NotebookAccessible.h"

#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TNotebook.h"

#include <QAccessibleWidget>

namespace {
class PageInterface : public QAccessibleWidget {
public:
    explicit PageInterface(TPage* page)
        : QAccessibleWidget(page, QAccessible::Pane)
        , m_page(*page)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // A page without a label keeps the name Qt finds for the widget.
        if (t == QAccessible::Name && m_page.AccessibleLabel())
            return m_page.AccessibleLabel()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        auto* form = dynamic_cast<TForm*>(m_page.window());
        // Replaces the focused flag Qt has set; in a window that is no TForm it is false.
        s.focused = form && form->holdsAccessibleFocus(m_page);
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        TLabel* label = m_page.AccessibleLabel();
        // match is a set of flags: the label is added only if that relation is asked for.
        if (label && (match & QAccessible::Label))
            found.append({ QAccessible::queryAccessibleInterface(label), QAccessible::Label });
        return found;
    }

private:
    TPage& m_page;
};
}

QAccessibleInterface* notebookAccessible(const QString&, QObject* object)
{
    if (auto* page = dynamic_cast<TPage*>(object))
        return new PageInterface(page);
    if (auto* notebook = dynamic_cast<TNotebook*>(object))
        return new QAccessibleWidget(notebook, QAccessible::Client);
    return nullptr;
}
