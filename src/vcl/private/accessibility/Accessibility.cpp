#include "Accessibility.h"

#include "AccessibilityBus.h"
#include "ButtonRow.h"
#include "PlatformQuirks.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// Tells a screen reader the new text of the control it is on. Nothing is
// sent for a control without the focus.
void announce(QWidget& control, [[maybe_unused]] const char* property, [[maybe_unused]] QAccessible::Text text)
{
    if (!QAccessible::isActive() || !control.hasFocus() || !control.isActiveWindow())
        return;
#if VORLANCE_BRIDGE_SENDS_NO_TEXT
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control))
        AccessibilityBus::sendPropertyChange(*accessible, property, text);
#endif
}

// A control named after a label keeps the label's text here.
const char* const LabelTextProperty = "vorlanceLabelText";

// A radio group is named by its label's text, followed, where the screen
// reader shows the group's name on the braille line of a focused item
// instead of the item's description, by what its items tell of the state
// they set (VORLANCE_GROUP_NAME_TELLS_STATE); the name ends in a space where
// the reader would run it and the focused item together on the braille line
// as one word (VORLANCE_GROUP_NAME_ENDS_IN_SPACE). Both are in the table of
// platform quirks, cmake/PlatformQuirks.cmake.
void nameByLabel(QWidget& control)
{
    QStringList parts { control.property(LabelTextProperty).toString() };
    const auto items = control.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
#if VORLANCE_GROUP_NAME_TELLS_STATE
    for (const QRadioButton* item : items) {
        if (!item->accessibleDescription().isEmpty())
            parts << item->accessibleDescription();
    }
#endif
    QString name = parts.join(QLatin1Char(' '));
#if VORLANCE_GROUP_NAME_ENDS_IN_SPACE
    if (!items.isEmpty())
        name += QLatin1Char(' ');
#endif
    if (name == control.accessibleName())
        return;
    control.setAccessibleName(name);
    if (!QAccessible::isActive())
        return;
#if VORLANCE_BRIDGE_SENDS_NO_TEXT
    // Told whether or not the group has the focus: the reader keeps the name.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control))
        AccessibilityBus::sendPropertyChange(*accessible, "accessible-name", QAccessible::Name);
#endif
    // The focused item's braille line shows the group's new name.
    for (QRadioButton* item : items)
        AccessibilityBus::rebuildBrailleLine(*item);
}

// Whether page holds the accessible focus: it is on display in the active
// window and no control of that window has the keyboard focus.
bool holdsFocus(const QWidget& page)
{
    const QWidget* window = page.window();
    return page.isVisible() && window->isActiveWindow() && !window->focusWidget();
}

class PageInterface : public QAccessibleWidget {
public:
    PageInterface(QWidget& page, NotebookAccessibility& notebook)
        : QAccessibleWidget(&page, QAccessible::Pane)
        , m_notebook(&notebook)
    {
    }

    void setLabel(QLabel& label) { m_label = &label; }

    void presentIfShown()
    {
        if (m_notebook && widget()->isVisible())
            m_notebook->presentLater();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && m_label)
            return m_label->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = holdsFocus(*widget());
        return s;
    }

private:
    QPointer<QLabel> m_label;
    QPointer<NotebookAccessibility> m_notebook;
};


// The pane of a page, or nothing for another control. Each page's pane is
// registered when its notebook adds it, so this creates no interface.
PageInterface* paneOf(QWidget& control)
{
    return dynamic_cast<PageInterface*>(QAccessible::queryAccessibleInterface(&control));
}

} // namespace

namespace Accessibility {

void presentAsWindow(QWidget& form)
{
    ButtonRow::presentForm(form);
}

void presentInButtonRow([[maybe_unused]] QPushButton& button)
{
#if VORLANCE_BUTTON_ROW_CAPTION // see cmake/PlatformQuirks.cmake for which readers need the row
    ButtonRow::add(button);
#endif
}

void describe(QWidget& control, const QString& text, Telling telling)
{
    if (text == control.accessibleDescription())
        return;
    // The braille line is rebuilt before the description is told, which
    // Orca flashes over it.
    ButtonRow::describe(control, text);
    control.setAccessibleDescription(text);
    if (QWidget* group = control.parentWidget(); qobject_cast<QRadioButton*>(&control) && group
        && group->property(LabelTextProperty).isValid())
        nameByLabel(*group);
    if (PageInterface* pane = paneOf(control))
        pane->presentIfShown();
    else if (telling == Telling::AtOnce)
        announce(control, "accessible-description", QAccessible::Description);
}

void textChanged(QWidget& control)
{
    // A renamed button of the row (Next that becomes Close) is on the braille line at
    // once, under the flash of its new name.
    ButtonRow::rebuildLineOf(control);
    announce(control, "accessible-name", QAccessible::Name);
}

void nameAfter(QWidget& control, const QLabel& label)
{
    control.setProperty(LabelTextProperty, label.text());
    nameByLabel(control);
}

} // namespace Accessibility

NotebookAccessibility::NotebookAccessibility(QStackedWidget& notebook)
    : QObject(&notebook)
    , m_notebook(notebook)
{
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(&notebook, QAccessible::Client));
    // The window's activation comes to the notebook on display too.
    notebook.installEventFilter(this);
}

void NotebookAccessibility::addPage(QWidget& page)
{
    QAccessible::registerAccessibleInterface(new PageInterface(page, *this));
}

void NotebookAccessibility::nameAfter(QWidget& page, QLabel& label)
{
    // Read when the page is presented: the form describes the page anew
    // with each step it takes there, which presents it (describe()).
    paneOf(page)->setLabel(label);
}

void NotebookAccessibility::presentLater()
{
    if (m_presentationPending || !QAccessible::isActive())
        return;
    m_presentationPending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_presentationPending = false;
        present();
    }, Qt::QueuedConnection);
}

void NotebookAccessibility::present()
{
    // A window not yet active is presented by its activation; a focused
    // control speaks for itself.
    const QWidget* window = m_notebook.window();
    QWidget* page = m_notebook.currentWidget();
    if (!window->isActiveWindow() || window->focusWidget() || !page || !page->isVisible())
        return;
    QAccessibleEvent event(page, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

bool NotebookAccessibility::eventFilter(QObject* watched, QEvent* event)
{
    // An activation that gives no control the focus leaves it to the page.
    if (watched == &m_notebook && event->type() == QEvent::WindowActivate)
        presentLater();
    return QObject::eventFilter(watched, event);
}
