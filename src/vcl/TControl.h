#pragma once

// What every visible control of the layer has, whatever Qt widget it sits on:
// a name, its own Enabled and Visible flags, bounds in its parent, an Align
// rule and a place in its parent's tab order. Each control class derives from
// its Qt widget and from TControl, which reaches that widget as Handle().

#include "System.h"

class QWidget;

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

    TRect BoundsRect() const;
    void SetBounds(const TRect& bounds);

    // alTop controls stack from the parent's top edge in creation order and
    // keep their height; an alClient control fills what is left. The other
    // values are not needed by the program and are treated as alNone.
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign value);

    int TabOrder() const { return m_tabOrder; }
    void SetTabOrder(int value) { m_tabOrder = value; }

    QWidget* Handle() const { return &m_self; }

    // Asked by the form before the keyboard focus leaves this control for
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

private:
    QWidget& m_self;
    TAlign m_align = alNone;
    int m_tabOrder = 0;
};

// Places the aligned children of parent by their Align rules. Run again
// whenever the parent's size or an aligned child's height changes.
void AlignControls(QWidget& parent);
