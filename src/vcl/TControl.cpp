#include "TControl.h"

#include "private/Convert.h"

#include <QWidget>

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

TRect TControl::BoundsRect() const
{
    const QRect r = m_self.geometry();
    return { r.x(), r.y(), r.width(), r.height() };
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
    m_align = value;
    if (m_self.parentWidget())
        AlignControls(*m_self.parentWidget());
}

void AlignControls(QWidget& parent)
{
    QRect free = parent.rect();
    for (QObject* child : parent.children()) {
        auto* control = dynamic_cast<TControl*>(child);
        if (!control || control->Handle()->isHidden())
            continue;
        QWidget& widget = *control->Handle();
        if (control->Align() == alTop) {
            control->SetBounds({ free.left(), free.top(), free.width(), widget.height() });
            // The control may have taken a new height for its new width.
            free.setTop(free.top() + widget.height());
        }
    }
    for (QObject* child : parent.children()) {
        auto* control = dynamic_cast<TControl*>(child);
        if (control && control->Align() == alClient)
            control->SetBounds({ free.left(), free.top(), free.width(), free.height() });
    }
}
