#include "AccessibilityBus.h"

#include <QAccessibleInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

#if VORLANCE_LINE_REBUILT_BY_CARET_MOVE
#include <QApplication>
#include <QBasicTimer>
#include <QEvent>
#include <QPointer>
#include <QTimerEvent>
#endif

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

#if VORLANCE_LINE_REBUILT_BY_CARET_MOVE
void sendRebuildCaretMove(QAccessibleInterface& accessible)
{
    sendObjectEvent(accessible, "TextCaretMoved", QString(), 0, RebuildCaretOffset);
}

// For the screen reader that LINE_REBUILT_BY_CARET_MOVE is for
// (cmake/PlatformQuirks.cmake): its generator keeps
// each object's description for up to 2 s (a thread empties the cache every
// 2 s, whatever happens), and no event tells it to drop it; so a line rebuilt
// within 2 s of the control's last presentation can show the description it
// had then. The line is therefore rebuilt once more when that cache has surely
// been emptied, if the control still has the focus and no key was pressed on
// it since (a key decides how Orca 48 reads a caret move: after an arrow key
// it would speak). Each change of the focused control's text asks for a
// rebuild and so restarts the wait. Rebuilding ends Orca's flash of the new
// description early; the line shows it too.
class LateRebuild : public QObject {
public:
    explicit LateRebuild(QCoreApplication* application) : QObject(application)
    {
        // No rebuild is left waiting while the program ends.
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { forget(); });
    }

    static LateRebuild& instance()
    {
        static QPointer<LateRebuild> late;
        if (!late)
            late = new LateRebuild(qApp);
        return *late;
    }

    void schedule(QWidget& control)
    {
        if (m_control != &control) {
            forget();
            m_control = &control;
            control.installEventFilter(this);
        }
        m_timer.start(AfterCacheEmptied, this);
    }

private:
    // Orca 48 empties its cache every 2000 ms; the rest is for its thread's
    // wake-up on a busy machine.
    static constexpr int AfterCacheEmptied = 2500;

    void forget()
    {
        m_timer.stop();
        if (m_control)
            m_control->removeEventFilter(this);
        m_control = nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_control && event->type() == QEvent::KeyPress)
            forget();
        return false;
    }

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != m_timer.timerId())
            return;
        QPointer<QWidget> control = m_control;
        forget();
        if (!control || !control->hasFocus() || !control->isActiveWindow())
            return;
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.data()))
            sendRebuildCaretMove(*accessible);
    }

    QBasicTimer m_timer;
    QPointer<QWidget> m_control;
};
#endif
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
    sendRebuildCaretMove(*accessible);
    LateRebuild::instance().schedule(control);
#endif
#endif
}

}
