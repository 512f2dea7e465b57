#include "vcl/TLabel.h"

#include "private/accessibility/Accessibility.h"
#include "private/controls/Convert.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // paintEvent covers every pixel, so Qt need not paint the parent below.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (QWidget* control = buddy())
        Accessibility::nameAfter(*control, *this);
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

// Qt would fill the label from its own palette in its own state, so that a
// disabled label took the palette's disabled window colour, which dark
// schemes set apart from the window's: a box round the greyed text. The
// label takes what its parent shows instead: the background of the nearest
// ancestor that paints one, as that ancestor is (enabled, active or not).
void TLabel::paintEvent(QPaintEvent* event)
{
    const QWidget* painted = isWindow() ? this : parentWidget();
    while (!painted->autoFillBackground() && !painted->isWindow())
        painted = painted->parentWidget();
    QPainter painter(this);
    // A patterned brush lines up with the ancestor's own painting.
    painter.setBrushOrigin(-mapTo(painted, QPoint()));
    painter.fillRect(rect(), painted->palette().brush(painted->backgroundRole()));
    painter.end();
    QLabel::paintEvent(event);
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
        const int lineHeight = fontMetrics().height();
        m_measuredHeight = fitsOneLine() ? lineHeight : std::max(heightForWidth(width()), lineHeight);
        m_measuredWidth = width();
    }
    if (m_measuredHeight == height())
        return;
    resize(width(), m_measuredHeight);
    if (parentWidget())
        AlignControls(*parentWidget());
}

// Whether the caption takes one line, known without laying it out: laying
// out loads the glyphs of every letter, which a caption set long before it
// is drawn (or never drawn) need not cost. An empty caption still takes one
// line, as a typed one would; so does a caption of printable ASCII (no line
// break, tab or letter from a fallback font) that fits the width even if
// each of its characters were the font's widest.
bool TLabel::fitsOneLine() const
{
    const QString caption = text();
    if (!wordWrap() || caption.isEmpty())
        return true;
    const bool plainAscii
        = std::all_of(caption.cbegin(), caption.cend(), [](QChar c) { return c >= u' ' && c <= u'~'; });
    return plainAscii && caption.size() * fontMetrics().maxWidth() <= width();
}
