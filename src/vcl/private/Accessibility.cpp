#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>
#include <vector>

// For Qt before 6.5 (Qt 6.4 of Debian 12 and Ubuntu 24.04): its bridge to
// the accessibility bus (AT-SPI) sends a changed name or description with the
// object itself where the new text belongs, and Orca cannot speak that; so
// the change is sent again as the bus defines it, from the bridge's own
// connection to the bus, which must be the sender of the events of the
// objects it owns. Later versions (Qt 6.8 of Debian 13) send the text
// themselves (tests/process/tst_description_events.sh tells which is right).
#define VORLANCE_BRIDGE_SENDS_NO_TEXT (QT_VERSION < QT_VERSION_CHECK(6, 5, 0))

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
// Sends an object event of the bus for accessible, as the bridge would.
void sendObjectEvent(QAccessibleInterface& accessible, const char* event, const QString& detail, const QVariant& data)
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
    signal << detail << 0 << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariant::fromValue(application);
    bus.send(signal);
}

#if VORLANCE_BRIDGE_SENDS_NO_TEXT
void sendPropertyChange(QAccessibleInterface& accessible, const char* property, QAccessible::Text text)
{
    sendObjectEvent(accessible, "PropertyChange", QString::fromLatin1(property), accessible.text(text));
}
#endif

// Orca 43 builds its braille line of the focused control anew for a text
// selection change of it, which a control without text has none of to
// speak (Orca 48 passes such an event over); for no other event does it
// rebuild the line unspoken, and after a flash it shows the line it had.
void rebuildBrailleLine(QWidget& control)
{
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control))
        sendObjectEvent(*accessible, "TextSelectionChanged", QString(), 0);
}
}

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

// A control named after a label keeps the label's text here, the question
// it asks.
const char* const QuestionProperty = "vorlanceQuestion";

// Built with Qt before 6.5 (Debian 12, whose Orca 43 shows a focused radio
// item's group name left of it on the braille line, and not the item's
// description), a radio group is named by its question followed by what its
// items tell of the state they set (the main part's Yes: that the bonus is
// unlocked); Orca 43 speaks a group's name only as the focus comes into the
// group, which is before an item of it can change that state. Qt 6.8 of
// Debian 13 comes with Orca 48, which shows the item's description after it
// and would speak a group renamed under the focus: there the group is named
// by its question alone, as is any other control named after a label.
#define VORLANCE_GROUP_NAME_TELLS_STATE (QT_VERSION < QT_VERSION_CHECK(6, 5, 0))

void nameByQuestion(QWidget& control)
{
    QStringList parts { control.property(QuestionProperty).toString() };
    const auto items = control.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
#if VORLANCE_GROUP_NAME_TELLS_STATE
    for (const QRadioButton* item : items) {
        if (!item->accessibleDescription().isEmpty())
            parts << item->accessibleDescription();
    }
#endif
    const QString name = parts.join(QLatin1Char(' '));
    if (name == control.accessibleName())
        return;
    control.setAccessibleName(name);
    if (!QAccessible::isActive())
        return;
#if VORLANCE_BRIDGE_SENDS_NO_TEXT
    // Told whether or not the group has the focus: the reader keeps the name.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control))
        sendPropertyChange(*accessible, "accessible-name", QAccessible::Name);
#endif
    for (QRadioButton* item : items) {
        if (item->hasFocus() && item->isActiveWindow())
            rebuildBrailleLine(*item);
    }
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

// Orca 43's braille line of a focused push button holds its label and name,
// not its description, and left of it the text that labels each container
// it is in; Orca speaks no container that is a filler, but a label of the
// button itself it would speak. So the form's push buttons sit, to
// assistive technology, in a filler labelled by a hidden label of the form
// that holds what the buttons are described by (the question they answer):
// a braille user pans left to read it, and what is spoken stays as it was.
// Orca 48 shows the description itself, right of the button.
class AnswerRowInterface : public QAccessibleInterface {
public:
    explicit AnswerRowInterface(QWidget& form)
        : m_anchor(new QObject(&form))
        , m_form(&form)
        , m_caption(new QLabel(&form))
    {
        m_caption->setTextFormat(Qt::PlainText);
        m_caption->hide();
    }

    void add(QPushButton& button) { m_buttons.push_back(&button); }
    bool holds(const QObject* object) const { return std::find(m_buttons.begin(), m_buttons.end(), object) != m_buttons.end(); }
    // The caption is what the buttons are described by; a braille line
    // that shows it with the focused button is rebuilt.
    void setCaption(const QString& text)
    {
        if (text == m_caption->text())
            return;
        m_caption->setText(text);
        if (QWidget* focused = m_form->focusWidget(); holds(focused))
            rebuildLineOf(*focused);
    }
    // Where button has the focus, a screen reader's braille line of it is
    // built anew.
    void rebuildLineOf(QWidget& button)
    {
        if (QAccessible::isActive() && button.hasFocus() && button.isActiveWindow())
            rebuildBrailleLine(button);
    }

    bool isValid() const override { return m_form; }
    QObject* object() const override { return m_anchor; }
    QWindow* window() const override { return m_form ? m_form->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_form.data()); }
    int childCount() const override { return static_cast<int>(m_buttons.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(m_buttons[static_cast<std::size_t>(index)].data());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto place = std::find(m_buttons.begin(), m_buttons.end(), child ? child->object() : nullptr);
        return place == m_buttons.end() ? -1 : static_cast<int>(place - m_buttons.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface* button = child(i); button && button->rect().contains(x, y))
                return button;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        QWidget* focused = m_form ? m_form->focusWidget() : nullptr;
        return holds(focused) ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        if (!(match & QAccessible::Label) || m_caption->text().isEmpty())
            return {};
        return { { QAccessible::queryAccessibleInterface(m_caption.data()), QAccessible::Label } };
    }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QRect area;
        for (const QPointer<QPushButton>& button : m_buttons) {
            if (button && button->isVisible())
                area |= QRect(button->mapToGlobal(QPoint()), button->size());
        }
        return area;
    }
    QAccessible::Role role() const override { return QAccessible::Client; } // a filler on the bus
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = rect().isEmpty();
        return s;
    }

private:
    QPointer<QObject> m_anchor;
    QPointer<QWidget> m_form;
    QPointer<QLabel> m_caption;
    std::vector<QPointer<QPushButton>> m_buttons;
};

// The form: a window whose push buttons are in its answer row.
class FormInterface : public QAccessibleWidget {
public:
    explicit FormInterface(QWidget& form)
        : QAccessibleWidget(&form, QAccessible::Window)
        , m_row(new AnswerRowInterface(form))
    {
        QAccessible::registerAccessibleInterface(m_row);
    }

    AnswerRowInterface& answerRow() const { return *m_row; }

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    // Qt's children of the form, the row in place of the first button.
    QList<QAccessibleInterface*> children() const
    {
        QList<QAccessibleInterface*> all;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (!child || !m_row->holds(child->object()))
                all.push_back(child);
            else if (!all.contains(m_row))
                all.push_back(m_row);
        }
        return all;
    }

    AnswerRowInterface* m_row;
};

// A push button of the form's answer row: as Qt presents a push button,
// its parent being the row.
class AnswerButtonInterface : public QAccessibleWidget {
public:
    AnswerButtonInterface(QPushButton& button, AnswerRowInterface& row)
        : QAccessibleWidget(&button, QAccessible::Button)
        , m_row(&row)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAccessibleInterface* parent() const override { return m_row; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button().accessibleName().isEmpty())
            return QString(button().text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button().isDown();
        return s;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button().click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPushButton& button() const { return *static_cast<QPushButton*>(widget()); }

    AnswerRowInterface* m_row;
};

// The answer row of control's form, or nothing before the form is
// presented as a window.
AnswerRowInterface* answerRowOf(QWidget& control)
{
    auto* form = dynamic_cast<FormInterface*>(QAccessible::queryAccessibleInterface(control.window()));
    return form ? &form->answerRow() : nullptr;
}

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
    QAccessible::registerAccessibleInterface(new FormInterface(form));
}

void presentAsAnswer(QPushButton& button)
{
    AnswerRowInterface* row = answerRowOf(button);
    if (!row)
        return;
    row->add(button);
    QAccessible::registerAccessibleInterface(new AnswerButtonInterface(button, *row));
}

void describe(QWidget& control, const QString& text, Telling telling)
{
    if (text == control.accessibleDescription())
        return;
    // The braille line is rebuilt before the description is told, which
    // Orca flashes over it.
    if (AnswerRowInterface* row = answerRowOf(control); row && row->holds(&control))
        row->setCaption(text);
    control.setAccessibleDescription(text);
    if (QWidget* group = control.parentWidget(); qobject_cast<QRadioButton*>(&control) && group
        && group->property(QuestionProperty).isValid())
        nameByQuestion(*group);
    if (PageInterface* pane = paneOf(control))
        pane->presentIfShown();
    else if (telling == Telling::AtOnce)
        announce(control, "accessible-description", QAccessible::Description);
}

void textChanged(QWidget& control)
{
    // A renamed answer (Next that becomes Close) is on the braille line at
    // once, under the flash of its new name.
    if (AnswerRowInterface* row = answerRowOf(control); row && row->holds(&control))
        row->rebuildLineOf(control);
    announce(control, "accessible-name", QAccessible::Name);
}

void nameAfter(QWidget& control, const QLabel& label)
{
    control.setProperty(QuestionProperty, label.text());
    nameByQuestion(control);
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
