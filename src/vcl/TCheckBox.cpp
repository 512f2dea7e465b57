#include "TCheckBox.h"

#include "private/Convert.h"

TCheckBox::TCheckBox(QWidget* parent)
    : QCheckBox(parent)
    , TControl(static_cast<QWidget&>(*this))
{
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
