/*
 * Draws a framed panel with its caption centred inside. The caption is held here, not by QFrame,
 * so a change must ask for a repaint itself.
 */
#include "vcl/TPanel.h"

#include "private/controls/Convert.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent)
    : QFrame(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    SetBevelOuter(bvRaised);
}

void TPanel::SetCaption(const String& text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    update();
}

void TPanel::SetBevelOuter(TPanelBevel value)
{
    switch (value) {
    case bvNone: setFrameStyle(QFrame::NoFrame); break;
    case bvLowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case bvRaised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_caption.empty())
        return;
    QPainter painter(this);
    // Drawn after the frame and within contentsRect(), which leaves out the frame's width, so the
    // text is centred between the bevels.
    painter.drawText(contentsRect(), Qt::AlignCenter, toQt(m_caption));
}
