#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

// When a mouse press took the focus from the field and the field took it
// back, the press is still on its way to the control it was meant for; this
// eats it there, so that no click follows. It lives for that one press only:
// the release that follows then finds no button down and does nothing.
class PressEater : public QObject {
public:
    explicit PressEater(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        qApp->installEventFilter(this);
        deleteLater(); // the press comes before the event loop turns again
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!press || !widget || widget->window() != &m_window)
            return false;
        qApp->removeEventFilter(this);
        return true;
    }

private:
    QWidget& m_window;
};
