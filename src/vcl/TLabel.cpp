#include "TLabel.h"

#include "private/Convert.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
}

String TLabel::Caption() const
{
    return fromQt(text());
}

void TLabel::SetCaption(const String& text)
{
    const QString newText = toQt(text);
    if (newText == this->text())
        return;
    setText(newText);
    fitHeightToText();
    nameFocusControl();
}

void TLabel::SetFocusControl(TControl* control)
{
    m_focusControl = control;
    setBuddy(control ? control->Handle() : nullptr);
    nameFocusControl();
}

void TLabel::nameFocusControl()
{
    if (m_focusControl)
        m_focusControl->Handle()->setAccessibleName(text());
}

void TLabel::SetWordWrap(bool value)
{
    setWordWrap(value);
    fitHeightToText();
}

void TLabel::SetAutoSize(bool value)
{
    m_autoSize = value;
    fitHeightToText();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitHeightToText();
}

void TLabel::BoundsChanged()
{
    // A wrapped text takes more or fewer lines at a new width.
    if (wordWrap())
        fitHeightToText();
}

void TLabel::fitHeightToText()
{
    if (!m_autoSize || Align() == alClient)
        return;
    // An empty caption still takes one line, as a typed one would.
    const int lineHeight = fontMetrics().height();
    const int textHeight = wordWrap() ? std::max(heightForWidth(width()), lineHeight) : lineHeight;
    if (textHeight == height())
        return;
    resize(width(), textHeight);
    if (parentWidget())
        AlignControls(*parentWidget());
}
