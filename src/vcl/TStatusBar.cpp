#include "vcl/TStatusBar.h"

#include "private/controls/Convert.h"
#include "private/controls/FormFonts.h"
#include "private/accessibility/LabelText.h"

#include <QLabel>

String TStatusPanel::Text() const
{
    return fromQt(m_label.text());
}

void TStatusPanel::SetText(const String& text)
{
    const QString newText = toQt(text);
    if (newText != m_label.text())
        m_label.setText(newText);
}

TStatusBar::TStatusBar(QWidget* parent)
    : QStatusBar(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setSizeGripEnabled(false);
    setFont(statusBarFont());
}

TStatusPanel& TStatusBar::AddPanel(int width, TAlignment alignment)
{
    // The panels are placed by hand, not added to QStatusBar's own layout,
    // which would pad and space them away from their set widths.
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(toQt(alignment));
    label->setTextFormat(Qt::PlainText);
    label->setIndent(2);
    // A screen reader reads the panels when asked for the status bar.
    Accessibility::exposeText(*label);
    m_widths.push_back(width);
    m_panels.emplace_back(*label);
    arrangePanels();
    label->show();
    return m_panels.back();
}

void TStatusBar::arrangePanels()
{
    int left = 0;
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        const bool last = i + 1 == m_panels.size();
        const int width = last ? std::max(0, this->width() - left) : m_widths[i];
        m_panels[i].Handle()->setGeometry(left, 2, width, height() - 2);
        left += width;
    }
}
