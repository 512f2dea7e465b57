#include "TButton.h"

#include "private/Convert.h"

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

String TButton::Caption() const
{
    return fromQt(text());
}

void TButton::SetCaption(const String& text)
{
    const QString newText = toQt(text);
    if (newText != this->text())
        setText(newText);
}
