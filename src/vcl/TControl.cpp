/*
 * Gives controls their shared behaviour: flags, bounds, alignment, tab order and focus moves.
 * Setting bounds calls BoundsChanged, which by default aligns the children, whose own SetBounds
 * carries the layout further down. Tab stops are gathered by walking the same tree, and a focus
 * move first asks the control being left through ValidateExit.
 */
#include "vcl/TControl.h"

#include "private/accessibility/Accessibility.h"
#include "private/controls/Convert.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

String TControl::Name() const
{
    return fromQt(m_self.objectName());
}

void TControl::SetName(const String& name)
{
    m_self.setObjectName(toQt(name));
}

bool TControl::Enabled() const
{
    // WA_ForceDisabled marks a widget disabled by its own setting; a disabled parent alone does
    // not set it.
    return !m_self.testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool value)
{
    m_self.setEnabled(value);
}

bool TControl::Visible() const
{
    return !m_self.isHidden();
}

void TControl::SetVisible(bool value)
{
    m_self.setVisible(value);
}

void TControl::SetAccessibleDescription(const String& text)
{
    Accessibility::describe(m_self, toQt(text));
}

void TControl::SetStateDescription(const String& text)
{
    Accessibility::describe(m_self, toQt(text), Accessibility::Telling::WithItsChange);
}

void TControl::SetBounds(const TRect& bounds)
{
    m_self.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    BoundsChanged();
}

void TControl::BoundsChanged()
{
    AlignControls(m_self);
}

void TControl::SetAlign(TAlign value)
{
    if (value != alNone && value != alTop && value != alClient)
        qFatal("%s: only alNone, alTop and alClient are supported", qPrintable(m_self.objectName()));
    if (value == m_align)
        return;
    m_align = value;
    if (m_self.parentWidget())
        AlignControls(*m_self.parentWidget());
}

void AlignControls(QWidget& parent)
{
    // One look at each child: finding the control behind a widget is a
    // cross-cast, dear enough to matter when a panel's labels refit.
    std::vector<TControl*> fillers;
    // In a 200 by 100 parent, an alTop child 30 high gets { 0, 0, 200, 30 }; the free area then
    // starts at 30 and is 70 high, which an alClient child receives.
    QRect free = parent.rect();
    for (QObject* child : parent.children()) {
        auto* control = child->isWidgetType() ? dynamic_cast<TControl*>(child) : nullptr;
        if (!control)
            continue;
        if (control->Align() == alClient)
            fillers.push_back(control);
        QWidget& widget = *control->Handle();
        if (control->Align() == alTop && !widget.isHidden()) {
            control->SetBounds({ free.left(), free.top(), free.width(), widget.height() });
            // The control may have taken a new height for its new width.
            free.setTop(free.top() + widget.height());
        }
    }
    // Fillers wait for the loop to end, as an alTop control may follow them in children(); several
    // fillers get the same rectangle.
    for (TControl* control : fillers)
        control->SetBounds({ free.left(), free.top(), free.width(), free.height() });
}

namespace {
std::vector<TControl*> childrenInTabOrder(const QWidget& parent)
{
    std::vector<TControl*> children;
    for (QObject* child : parent.children()) {
        if (auto* control = dynamic_cast<TControl*>(child))
            children.push_back(control);
    }
    // Stable, so controls with equal TabOrder, such as the default 0, keep their order in
    // children().
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    return children;
}
}

void TControl::appendTabStops(std::vector<QWidget*>& stops) const
{
    if (!isReachable(m_self))
        return;
    if (m_self.focusPolicy() & Qt::TabFocus)
        stops.push_back(&m_self);
    for (const TControl* child : childrenInTabOrder(m_self))
        child->appendTabStops(stops);
}

bool TControl::pressRefused(const QMouseEvent& press, QWidget& target) const
{
    // Only a left press moves the focus, so other buttons are not refused.
    if (press.button() != Qt::LeftButton)
        return false;
    return !moveFocus(target, Qt::MouseFocusReason);
}

bool isReachable(const QWidget& widget)
{
    if (!widget.isEnabled())
        return false;
    // isEnabled() already counts the parents, but isHidden() is each widget's own flag, so the
    // ancestors are walked. The window is left out, so controls of a form not yet shown can be
    // reachable.
    for (const QWidget* w = &widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    return true;
}

TControl* owningControl(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* control = dynamic_cast<TControl*>(w))
            return control;
    }
    return nullptr;
}

bool moveFocus(QWidget& target, Qt::FocusReason reason)
{
    QWidget* current = target.window()->focusWidget();
    // No control is asked when the focus stays within it, or when the focused widget is no longer
    // reachable.
    if (current && current != &target && isReachable(*current)) {
        TControl* from = owningControl(current);
        if (from && from != owningControl(&target) && !from->ValidateExit())
            return false;
    }
    target.setFocus(reason);
    return true;
}
