#include "vcl/TButton.h"

#include "private/accessibility/Accessibility.h"
#include "private/controls/Convert.h"
#include "private/application/RunHandler.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Enter or Return, on the keypad or not, without Ctrl, Alt or Meta.
bool isEnterKey(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
}

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setAutoDefault(false);
    // The focus comes by Tab, or by a press through the form, never by Qt's
    // click focus.
    setFocusPolicy(Qt::TabFocus);
    Accessibility::presentInButtonRow(*this);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            runHandler([this] { OnClick(this); });
    });
}

String TButton::Caption() const
{
    return fromQt(text());
}

void TButton::SetCaption(const String& text)
{
    const QString newText = toQt(text);
    if (newText == this->text())
        return;
    setText(newText);
    Accessibility::textChanged(*this); // the focus can stay on a button that is renamed
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // One click per press of Enter; a held key does not answer on and on.
    if (isEnterKey(*event)) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::mousePressEvent(QMouseEvent* event)
{
    if (pressRefused(*event, *this)) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}
