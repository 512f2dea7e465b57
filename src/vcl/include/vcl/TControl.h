#pragma once

// What every visible control of the layer has, whatever Qt widget it sits on:
// a name, its own Enabled and Visible flags, bounds in its parent, an Align
// rule and a place in its parent's tab order. Each control class derives from
// its Qt widget and from TControl, which reaches that widget as Handle().

#include "System.h"

#include <QtCore/qnamespace.h>

#include <vector>

class QMouseEvent;
class QWidget;

// A control that can hold other controls: a form, panel, box or page. Every
// control of the layer is built on one.
using TWinControl = QWidget;

class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    String Name() const;
    void SetName(const String& name);

    // The control's own flag as last set, whatever its parents' state: Qt's
    // isEnabled() and isVisible() would also fold in every parent.
    bool Enabled() const;
    void SetEnabled(bool value);
    bool Visible() const;
    void SetVisible(bool value);

    // What a screen reader tells of the control besides its name; a change
    // while the control has the focus is told at once, and a notebook page
    // on display is presented again with it.
    void SetAccessibleDescription(const String& text);
    // The same for a description of the control's own content or state, set
    // as that changes: the reader reads it with the change, so it is not
    // told again (an entry field's content).
    void SetStateDescription(const String& text);

    void SetBounds(const TRect& bounds);

    // alTop controls stack from the parent's top edge in creation order and
    // keep their height; an alClient control fills what is left. The program
    // needs no other rule: alBottom, alLeft or alRight stops it, as a form
    // definition asking for them cannot be laid out as meant.
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign value);

    // The place among the siblings in the window's tab order: Tab runs
    // depth-first through the controls, each parent's children by TabOrder.
    int TabOrder() const { return m_tabOrder; }
    void SetTabOrder(int value) { m_tabOrder = value; }

    // Appends the widgets of this control and its children that Tab reaches
    // now, in tab order. A control is a tab stop when its widget takes the
    // focus by Tab (buttons, check boxes, entry fields; no container) and it
    // is reachable: enabled, and neither it nor a parent up to the window
    // hidden, so the controls of a notebook page not on display are skipped.
    virtual void appendTabStops(std::vector<QWidget*>& stops) const;

    QWidget* Handle() const { return &m_self; }

    // Asked (by moveFocus) before the keyboard focus leaves this control for
    // another control of the same window (Tab, Shift+Tab, a mouse press).
    // A control that refuses keeps the focus, reports the problem itself, and
    // the move that was asked for does not happen. Leaving for another window
    // does not ask.
    virtual bool ValidateExit() { return true; }

protected:
    explicit TControl(QWidget& self) : m_self(self) {}

    // Runs after SetBounds, so a control arranges what it holds at once,
    // shown or not (Qt defers resize events of hidden widgets, and a notebook
    // page that is not on display would keep a stale size). By default it
    // places the aligned children.
    virtual void BoundsChanged();
    // For a left mouse press on target, a widget of this control, moves the
    // focus there first (see moveFocus); true when the focused
    // control refused to let go, and the press is then to be dropped. Other
    // buttons pass. Controls that take the focus by mouse do it this way
    // rather than by Qt's click focus, which would move the focus before
    // anyone could ask.
    bool pressRefused(const QMouseEvent& press, QWidget& target) const;

private:
    QWidget& m_self;
    TAlign m_align = alNone;
    int m_tabOrder = 0;
};

// Places the aligned children of parent by their Align rules. Run again
// whenever the parent's size or an aligned child's height changes.
void AlignControls(QWidget& parent);

// Whether widget can have the focus now: enabled, and neither it nor a parent
// below its window hidden. The window itself need not be shown yet.
bool isReachable(const QWidget& widget);

// The control that widget belongs to: the widget itself or, for the parts of
// a compound control such as a radio group's items, the nearest control above.
TControl* owningControl(QWidget* widget);

// The one rule for moving the keyboard focus within a window, by Tab or by a
// mouse press: moves it to target unless the window's focused control, being
// another one, refuses to let go (TControl::ValidateExit). True when it moved.
bool moveFocus(QWidget& target, Qt::FocusReason reason);
