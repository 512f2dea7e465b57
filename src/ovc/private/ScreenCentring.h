#pragma once

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <utility>

// Keeps a window's outer frame centred on its screen while it is first shown:
// once as it appears, and again when it is first activated, by which time
// the window manager has framed it and the frame's size is known.
class ScreenCentring : public QObject {
public:
    explicit ScreenCentring(QWidget& window)
        : m_window(window)
    {
        m_window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { centre(); });
        else if (event->type() == QEvent::WindowActivate && !std::exchange(m_activated, true))
            centre();
        return false;
    }

private:
    void centre()
    {
        if (const QScreen* screen = m_window.screen()) {
            QRect frame = m_window.frameGeometry();
            frame.moveCenter(screen->geometry().center());
            m_window.move(frame.topLeft());
        }
    }

    QWidget& m_window;
    bool m_activated = false;
};
