/*
 * Draws the entry field's caret and times its blink. The constructor swaps the field's style so
 * that Qt's own caret has no width; from then on restart() and stop() drive a timer that flips
 * m_on and asks for a repaint, and paint() fills the rectangle from shape() while the field has
 * the focus and m_on is true.
 */
#include "FieldCaret.h"

#include "NoCaretStyle.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>

FieldCaret::FieldCaret(QLineEdit& field)
    : QObject(&field)
    , m_field(field)
{
    // Read before the style is replaced: NoCaretStyle answers 0 for this metric, and every bar
    // would then be one pixel wide.
    m_barWidth = std::max(1, field.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &field));
    auto* caretless = new NoCaretStyle;
    caretless->setParent(&field);
    field.setStyle(caretless);
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers on and off together, so 1000 ms gives a 500 ms timer; an interval of 0
    // tells restart() to keep the caret steady.
    m_blink.setInterval(flashTime > 0 ? flashTime / 2 : 0);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_on = !m_on;
        m_field.update();
    });
}

void FieldCaret::restart()
{
    m_on = true;
    if (m_field.hasFocus() && m_blink.interval() > 0)
        m_blink.start();
    else
        m_blink.stop();
    m_field.update();
}

void FieldCaret::stop()
{
    m_blink.stop();
}

QRect FieldCaret::shape(const QRect& around, bool insertMode) const
{
    // Qt's caret rectangle runs a few pixels either side of the caret line;
    // its centre is the line.
    const int x = around.center().x() + 1;
    if (insertMode)
        return QRect(x, around.top(), m_barWidth, around.height() - 1);
    const QString after = m_field.text().mid(m_field.cursorPosition(), 1);
    const int width = m_field.fontMetrics().horizontalAdvance(after.isEmpty() ? QStringLiteral("0") : after);
    return QRect(x, around.top(), width, around.height() - 1);
}

void FieldCaret::paint(const QRect& around, bool insertMode)
{
    if (!m_field.hasFocus() || !m_on || (!insertMode && m_field.hasSelectedText()))
        return;
    const QRect caret = shape(around, insertMode);
    QPainter painter(&m_field);
    painter.fillRect(caret, m_field.palette().color(QPalette::Text));
    if (!insertMode) {
        painter.setPen(m_field.palette().color(QPalette::Base));
        painter.drawText(caret, Qt::AlignLeft | Qt::AlignVCenter, m_field.text().mid(m_field.cursorPosition(), 1));
    }
}
