#pragma once

// A status bar of text panels on a QStatusBar. Each panel is a sunken label of
// a set width, laid side by side from the left; the last panel runs to the
// right end of the bar. A text that does not fit its panel is cut off. The bar
// uses the desktop's status-bar font, not its form's, and has no size grip.

#include "TControl.h"

#include <QStatusBar>

#include <deque>
#include <vector>

class QLabel;

class TStatusPanel {
public:
    explicit TStatusPanel(QLabel& label) : m_label(label) {}

    String Text() const;
    void SetText(const String& text);

    QLabel* Handle() const { return &m_label; }

private:
    QLabel& m_label;
};

class TStatusBar : public QStatusBar, public TControl {
public:
    explicit TStatusBar(QWidget* parent);

    TStatusPanel& AddPanel(int width, TAlignment alignment);
    int PanelCount() const { return static_cast<int>(m_panels.size()); }
    TStatusPanel& Panel(int index) { return m_panels.at(static_cast<std::size_t>(index)); }

protected:
    void BoundsChanged() override { arrangePanels(); }

private:
    void arrangePanels();

    std::deque<TStatusPanel> m_panels; // a deque keeps handed-out references valid
    std::vector<int> m_widths;
};
