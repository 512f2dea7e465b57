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
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimerEvent>

#include <algorithm>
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
// (cmake/PlatformQuirks.cmake). Its generator keeps each object's description
// from its presentation until a thread empties that cache, every 2 s whatever
// happens, so a line rebuilt before then shows the description it had. And
// its flash of a new description puts back, at its end or at any key, the
// line it covered. So the rebuild of the focused control's line is sent once
// its new text has been told, from the next turn of the event loop (the
// flash then ends at once under a line that shows the same text): at once
// if one cache period has passed since the layer last had the reader
// present the control (its focus, a rebuild), else when it has; the flash
// shows the new text meanwhile. A key that moves a caret, pressed on
// the control meanwhile, holds the rebuild back (after such a key the reader
// speaks a caret move) until a key of another kind, which sends it one cache
// period later, when the reader has surely taken that key as the last.
class LineRebuild : public QObject {
public:
    explicit LineRebuild(QApplication* application) : QObject(application)
    {
        // The control focused when this starts was presented at an unknown
        // moment: taken as now.
        presented(application->focusWidget());
        connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { presented(now); });
        // No rebuild is left waiting while the program ends.
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { forget(); });
    }

    static LineRebuild& instance()
    {
        static QPointer<LineRebuild> rebuild;
        if (!rebuild)
            rebuild = new LineRebuild(qApp);
        return *rebuild;
    }

    void request(QWidget& control)
    {
        if (m_control != &control) {
            forget();
            m_control = &control;
            control.installEventFilter(this);
        }
        if (!m_heldByCaretKey)
            m_timer.start(untilCacheEmptied(control), this);
    }

private:
    // Orca 48 empties its cache every 2000 ms; the rest is for its thread's
    // wake-up on a busy machine.
    static constexpr int CachePeriodOver = 2500;

    void presented(QWidget* control)
    {
        m_presentedControl = control;
        m_presented.start();
    }

    int untilCacheEmptied(const QWidget& control) const
    {
        if (m_presentedControl != &control)
            return CachePeriodOver; // presented as it took the focus, at a moment not seen
        return static_cast<int>(std::max<qint64>(0, CachePeriodOver - m_presented.elapsed()));
    }

    void forget()
    {
        m_timer.stop();
        m_heldByCaretKey = false;
        if (m_control)
            m_control->removeEventFilter(this);
        m_control = nullptr;
    }

    // The keys after which Orca 48 reads a caret move aloud (by character,
    // word, line, page, to a boundary), with or without modifiers.
    static bool movesCaret(int key)
    {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
        }
    }

    // Orca 48 takes the last key that is not a modifier alone.
    static bool isModifier(int key)
    {
        switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_control || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (movesCaret(key)) {
            m_heldByCaretKey = true;
            m_timer.stop();
        } else if (m_heldByCaretKey && !isModifier(key)) {
            m_heldByCaretKey = false;
            m_timer.start(CachePeriodOver, this);
        }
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
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.data())) {
            sendRebuildCaretMove(*accessible);
            presented(control);
        }
    }

    QBasicTimer m_timer;
    QPointer<QWidget> m_control;
    bool m_heldByCaretKey = false;
    QPointer<QWidget> m_presentedControl;
    QElapsedTimer m_presented;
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
    LineRebuild::instance().request(control);
#endif
#endif
}

}
