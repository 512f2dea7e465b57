#include "vcl/TLabel.h"

#include "private/Accessibility.h"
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
    m_measuredWidth = -1;
    fitHeightToText();
    Accessibility::textChanged(*this);
}

void TLabel::SetFocusControl(TControl& control)
{
    setBuddy(control.Handle());
    Accessibility::nameAfter(*control.Handle(), *this);
}

void TLabel::SetWordWrap(bool value)
{
    setWordWrap(value);
    m_measuredWidth = -1;
    fitHeightToText();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_measuredWidth = -1;
        fitHeightToText();
    }
}

void TLabel::BoundsChanged()
{
    // A wrapped text takes more or fewer lines at a new width.
    if (wordWrap())
        fitHeightToText();
}

void TLabel::fitHeightToText()
{
    if (Align() == alClient)
        return;
    if (width() != m_measuredWidth) {
        // An empty caption still takes one line, as a typed one would, and
        // needs no text laid out to say so.
        const int lineHeight = fontMetrics().height();
        const bool oneLine = !wordWrap() || text().isEmpty();
        m_measuredHeight = oneLine ? lineHeight : std::max(heightForWidth(width()), lineHeight);
        m_measuredWidth = width();
    }
    if (m_measuredHeight == height())
        return;
    resize(width(), m_measuredHeight);
    if (parentWidget())
        AlignControls(*parentWidget());
}
