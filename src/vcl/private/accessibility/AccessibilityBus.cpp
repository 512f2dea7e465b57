#include "AccessibilityBus.h"

#include <QAccessibleInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace {
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

#if VORLANCE_LINE_REBUILT_BY_CARET_MOVE
// The caret offset the synthesized caret move tells. The screen reader
// passes over a caret move to the offset it saved last for the object, which
// for a control without text is 0 once it has the focus and -1 after a caret
// move: 1 is neither.
constexpr int RebuildCaretOffset = 1;
#endif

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
// Sends an object event of the bus for accessible, as the bridge would.
void sendObjectEvent(QAccessibleInterface& accessible, const char* event, const QString& detail, const QVariant& data,
                     int detail1 = 0)
{
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    static const bool registered = (qDBusRegisterMetaType<ObjectReference>(), true);
    Q_UNUSED(registered);
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(&accessible));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QString::fromLatin1(event));
    const ObjectReference application { bus.baseService(), QDBusObjectPath(ObjectPathPrefix + QStringLiteral("root")) };
    signal << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariant::fromValue(application);
    bus.send(signal);
}
}

namespace AccessibilityBus {

#if VORLANCE_BRIDGE_SENDS_NO_TEXT
void sendPropertyChange(QAccessibleInterface& accessible, const char* property, QAccessible::Text text)
{
    sendObjectEvent(accessible, "PropertyChange", QString::fromLatin1(property), accessible.text(text));
}
#endif

void rebuildBrailleLine([[maybe_unused]] QWidget& control)
{
#if VORLANCE_SELECTION_REBUILDS_BRAILLE || VORLANCE_LINE_REBUILT_BY_CARET_MOVE
    if (!QAccessible::isActive() || !control.hasFocus() || !control.isActiveWindow())
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    if (!accessible)
        return;
#if VORLANCE_SELECTION_REBUILDS_BRAILLE
    sendObjectEvent(*accessible, "TextSelectionChanged", QString(), 0);
#endif
#if VORLANCE_LINE_REBUILT_BY_CARET_MOVE
    // Synthesized: the control has no caret.
    sendObjectEvent(*accessible, "TextCaretMoved", QString(), 0, RebuildCaretOffset);
#endif
#endif
}

}
