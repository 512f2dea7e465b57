#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

// For Qt before 6.5 (Qt 6.4 of Debian 12 and Ubuntu 24.04): its bridge to
// the accessibility bus (AT-SPI) sends a changed name or description with the
// object itself where the new text belongs, and Orca cannot speak that; so
// the change is sent again as the bus defines it, from the bridge's own
// connection to the bus, which must be the sender of the events of the
// objects it owns. Later versions (Qt 6.8 of Debian 13) send the text
// themselves (tests/process/tst_description_events.sh tells which is right).
#define VORLANCE_BRIDGE_SENDS_NO_TEXT (QT_VERSION < QT_VERSION_CHECK(6, 5, 0))

#if VORLANCE_BRIDGE_SENDS_NO_TEXT
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// An object on the bus: its sender and its path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}
}

Q_DECLARE_METATYPE(ObjectReference)

namespace {
void sendPropertyChange(QAccessibleInterface& accessible, const char* property, QAccessible::Text text)
{
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    static const bool registered = (qDBusRegisterMetaType<ObjectReference>(), true);
    Q_UNUSED(registered);
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(&accessible));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    const ObjectReference application { bus.baseService(), QDBusObjectPath(ObjectPathPrefix + QStringLiteral("root")) };
    signal << QString::fromLatin1(property) << 0 << 0 << QVariant::fromValue(QDBusVariant(accessible.text(text)))
           << QVariant::fromValue(application);
    bus.send(signal);
}
}
#endif

namespace {

// Tells a screen reader the new text of the control it is on. Nothing is
// sent for a control without the focus.
void announce(QWidget& control, [[maybe_unused]] const char* property, [[maybe_unused]] QAccessible::Text text)
{
    if (!QAccessible::isActive() || !control.hasFocus() || !control.isActiveWindow())
        return;
#if VORLANCE_BRIDGE_SENDS_NO_TEXT
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control))
        sendPropertyChange(*accessible, property, text);
#endif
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
    // Qt presents a plain top-level QWidget as a client area.
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(&form, QAccessible::Window));
}

void describe(QWidget& control, const QString& text, Telling telling)
{
    if (text == control.accessibleDescription())
        return;
    control.setAccessibleDescription(text);
    if (PageInterface* pane = paneOf(control))
        pane->presentIfShown();
    else if (telling == Telling::AtOnce)
        announce(control, "accessible-description", QAccessible::Description);
}

void textChanged(QWidget& control)
{
    announce(control, "accessible-name", QAccessible::Name);
}

void nameAfter(QWidget& control, const QLabel& label)
{
    control.setAccessibleName(label.text());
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
    // with each question it asks there, which presents it (describe()).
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
