/*
 * Gives a check box its caption and lets a left press through only once the focus can move to it.
 */
#include "vcl/TCheckBox.h"

#include "private/controls/Convert.h"

#include <QMouseEvent>

TCheckBox::TCheckBox(QWidget* parent)
    : QCheckBox(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    // The focus comes by Tab, or by a press through the form.
    setFocusPolicy(Qt::TabFocus);
}

String TCheckBox::Caption() const
{
    return fromQt(text());
}

void TCheckBox::SetCaption(const String& text)
{
    const QString newText = toQt(text);
    if (newText != this->text())
        setText(newText);
}

void TCheckBox::mousePressEvent(QMouseEvent* event)
{
    // A refused press is accepted but never reaches QCheckBox, so the box does not toggle.
    if (pressRefused(*event, *this)) {
        event->accept();
        return;
    }
    QCheckBox::mousePressEvent(event);
}
