/*
 * Inserts an extra accessible node, the row, between a form and its push buttons, with no widget
 * behind it. presentForm has to come first, as it registers the form's interface, which creates
 * the row. add then lists a button in the row and gives it an interface whose parent is the row,
 * so the tree agrees read upward and downward. describe and rebuildLineOf find the row again
 * through the control's window. Qt's accessibility cache owns the registered interfaces and
 * deletes each with its object, so the raw pointers between them own nothing.
 */
#include "ButtonRow.h"

#include "AccessibilityBus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// A filler labelled by a hidden label of the form, holding the form's push
// buttons.
class ButtonRowInterface : public QAccessibleInterface {
public:
    explicit ButtonRowInterface(QWidget& form)
        : m_anchor(new QObject(&form))
        , m_form(&form)
        , m_caption(new QLabel(&form))
    {
        // A description holding something like "<b>" stays literal text instead of being read as
        // markup.
        m_caption->setTextFormat(Qt::PlainText);
        // Hidden explicitly, since a child that is not would appear when the form is shown.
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
        // Set before the rebuild, so that the reader fetches the new caption.
        m_caption->setText(text);
        if (QWidget* focused = m_form->focusWidget(); holds(focused))
            AccessibilityBus::rebuildBrailleLine(*focused);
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
    // Compared by the object behind the interface, as the list holds buttons and not interfaces.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto place = std::find(m_buttons.begin(), m_buttons.end(), child ? child->object() : nullptr);
        return place == m_buttons.end() ? -1 : static_cast<int>(place - m_buttons.begin());
    }
    // Takes screen coordinates. A point in the gap between two buttons gives null, although rect()
    // contains it.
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
        // This is the form's last focused child even while its window is inactive.
        QWidget* focused = m_form ? m_form->focusWidget() : nullptr;
        return holds(focused) ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        // Without a caption no label is reported, rather than an empty one.
        if (!(match & QAccessible::Label) || m_caption->text().isEmpty())
            return {};
        return { { QAccessible::queryAccessibleInterface(m_caption.data()), QAccessible::Label } };
    }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // The union of the visible buttons on the screen: two of 75 by 25 at (10, 5) and (90, 5)
        // give 155 by 25 at (10, 5). With none visible it stays empty, which state() reports as
        // invisible.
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
    // Gives the row an object to be registered under; as a child of the form it ends with it.
    QPointer<QObject> m_anchor;
    QPointer<QWidget> m_form;
    QPointer<QLabel> m_caption;
    // A destroyed button leaves a null entry, so the indexes of the others do not shift.
    std::vector<QPointer<QPushButton>> m_buttons;
};

// The form: a window whose push buttons are in its button row.
class FormInterface : public QAccessibleWidget {
public:
    explicit FormInterface(QWidget& form)
        : QAccessibleWidget(&form, QAccessible::Window)
        , m_row(new ButtonRowInterface(form))
    {
        QAccessible::registerAccessibleInterface(m_row);
    }

    ButtonRowInterface& buttonRow() const { return *m_row; }

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The cast only serves the pointer comparison. A button of the row gives -1 here, being
        // the row's child and not the form's.
        return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    // Qt's children of the form, the row in place of the first button.
    QList<QAccessibleInterface*> children() const
    {
        QList<QAccessibleInterface*> all;
        // The base class is named explicitly because the overrides call children() and would
        // recurse without end.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (!child || !m_row->holds(child->object()))
                all.push_back(child);
            else if (!all.contains(m_row))
                all.push_back(m_row);
        }
        return all;
    }

    ButtonRowInterface* m_row;
};

// A push button of the form's button row: as Qt presents a push button,
// its parent being the row.
class RowButtonInterface : public QAccessibleWidget {
public:
    RowButtonInterface(QPushButton& button, ButtonRowInterface& row)
        : QAccessibleWidget(&button, QAccessible::Button)
        , m_row(&row)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAccessibleInterface* parent() const override { return m_row; }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the button wins; otherwise "&Close" is named "Close", without
        // its mnemonic mark.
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
        // click() runs the button's handlers before it returns, and does nothing on a disabled
        // button.
        if (action == pressAction())
            button().click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPushButton& button() const { return *static_cast<QPushButton*>(widget()); }

    ButtonRowInterface* m_row;
};

// The button row of control's form, or nothing before the form is
// presented as a window.
ButtonRowInterface* buttonRowOf(QWidget& control)
{
    // Uses the window the control is in at the time of the call, so a button must already sit in
    // its form when it is added.
    auto* form = dynamic_cast<FormInterface*>(QAccessible::queryAccessibleInterface(control.window()));
    return form ? &form->buttonRow() : nullptr;
}

// The button row that holds control, or nothing for another control.
ButtonRowInterface* rowHolding(QWidget& control)
{
    ButtonRowInterface* row = buttonRowOf(control);
    return row && row->holds(&control) ? row : nullptr;
}

} // namespace

namespace ButtonRow {

void presentForm(QWidget& form)
{
    // Qt presents a plain top-level QWidget as a client area.
    QAccessible::registerAccessibleInterface(new FormInterface(form));
}

void add(QPushButton& button)
{
    ButtonRowInterface* row = buttonRowOf(button);
    if (!row)
        return;
    row->add(button);
    QAccessible::registerAccessibleInterface(new RowButtonInterface(button, *row));
}

void describe(QWidget& control, const QString& text)
{
    // The row has one caption for all its buttons, so the latest description replaces that of
    // another button.
    if (ButtonRowInterface* row = rowHolding(control))
        row->setCaption(text);
}

void rebuildLineOf(QWidget& control)
{
    if (rowHolding(control))
        AccessibilityBus::rebuildBrailleLine(control);
}

} // namespace ButtonRow
