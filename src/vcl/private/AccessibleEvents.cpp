/*
 * Both public functions pass a property name and the matching text role to one helper, which
 * builds a D-Bus signal and sends it on the bridge's connection. The text is read from the
 * control's accessible interface at that moment, so a caller must set the new name or description
 * first. Without an active listener, focus in the active window, a connected bus or an interface,
 * the call ends silently.
 */
#include "AccessibleEvents.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace {
// The connection Qt's bridge opens to the accessibility bus, by its name:
// the events must come from the sender that owns the objects.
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

// Registering the type with QtDBus needs both directions, so this must read the fields in the
// order they are written.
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
void announce(const QWidget& control, const char* property, QAccessible::Text text)
{
    if (!QAccessible::isActive() || !control.hasFocus() || !control.isActiveWindow())
        return;
    // Constructing by name looks up a connection already open under it and opens none; if there is
    // none, isConnected() is false.
    QDBusConnection bus(BridgeConnection);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&control));
    if (!bus.isConnected() || !accessible)
        return;
    // The static runs the registration once, before the first signal that carries the struct;
    // QtDBus cannot marshal an unregistered type.
    static const bool registered = (qDBusRegisterMetaType<ObjectReference>(), true);
    Q_UNUSED(registered);
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    const ObjectReference application { bus.baseService(), QDBusObjectPath(ObjectPathPrefix + QStringLiteral("root")) };
    signal << QString::fromLatin1(property) << 0 << 0 << QVariant::fromValue(QDBusVariant(accessible->text(text)))
           << QVariant::fromValue(application);
    bus.send(signal);
}
}

void announceNameChange(const QWidget& control)
{
    announce(control, "accessible-name", QAccessible::Name);
}

void announceDescriptionChange(const QWidget& control)
{
    announce(control, "accessible-description", QAccessible::Description);
}
