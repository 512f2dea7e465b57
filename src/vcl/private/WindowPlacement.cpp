#include "WindowPlacement.h"

#include "FrameExtents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The frame Qt knows once the window is framed, in native pixels.
QMargins drawnFrame(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins frame { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom() };
    return frame * window.devicePixelRatioF();
}

QRect scaled(const QRect& rect, qreal ratio)
{
    return { qRound(rect.left() * ratio), qRound(rect.top() * ratio), qRound(rect.width() * ratio),
             qRound(rect.height() * ratio) };
}

} // namespace

void WindowPlacement::shown()
{
    if (m_state != State::Hidden)
        return;
    m_state = State::Placed;
    if (!m_centred)
        return;
    // Centred as if unframed, so that the window appears near its place
    // whatever the window manager does; the frame puts it right.
    m_state = State::AwaitingFrame;
    askFrameExtents(m_window);
    centreBy({});
}

void WindowPlacement::frameExtentsKnown()
{
    // Not moved before it is on screen: Qt's move takes a window out of the
    // minimised state the desktop may have started it in.
    if (m_state == State::AwaitingFrame && frameSet())
        m_state = State::FrameKnown;
    else if (m_state == State::AwaitingFrameOnScreen && frameSet())
        centreOnScreen();
}

void WindowPlacement::exposed()
{
    switch (m_state) {
    case State::AwaitingFrame:
        if (frameSet())
            centreOnScreen();
        else if (windowManagerTellsFrames(m_window))
            m_state = State::AwaitingFrameOnScreen;
        else
            centreOnScreen();
        break;
    case State::FrameKnown:
        centreOnScreen();
        break;
    case State::Placed:
        cameOnScreen();
        break;
    default:
        break;
    }
}

std::optional<QMargins> WindowPlacement::frameSet() const
{
    const std::optional<QMargins> frame = frameExtentsSet(m_window);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!frame || !screen)
        return std::nullopt;
    const qreal ratio = m_window.devicePixelRatioF();
    if (!isPossibleFrame(*frame, m_window.size() * ratio, screen->geometry().size() * ratio))
        return std::nullopt;
    return frame;
}

void WindowPlacement::centreOnScreen()
{
    // The frame as it is now, told or else drawn: a frame told earlier may
    // have changed since. A window the desktop has maximised stays so:
    // Qt's move would take it out of that state.
    if (m_window.windowState() == Qt::WindowNoState)
        centreBy(frameSet().value_or(drawnFrame(m_window)));
    cameOnScreen();
}

void WindowPlacement::cameOnScreen()
{
    m_state = State::Normal;
    // A state that came before: the window manager hears requests now.
    followState();
}

void WindowPlacement::centreBy(const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Reckoned in native pixels, where the frame is told and the test of
    // "centred" is made, then put in Qt's scaled coordinates.
    const qreal ratio = m_window.devicePixelRatioF();
    const QRect area = scaled(screen->geometry(), ratio);
    const QSize outer = (m_window.size() * ratio).grownBy(frame);
    const int left = std::max(0, (area.width() - outer.width()) / 2) + frame.left();
    const int top = std::max(0, (area.height() - outer.height()) / 2) + frame.top();
    const QPoint client(screen->geometry().left() + qRound(left / ratio),
                        screen->geometry().top() + qRound(top / ratio));
    // The client area's place, whatever Qt believes of the frame: move()
    // would add the frame Qt knows by then, if it knows one yet.
    m_window.setGeometry(QRect(client, m_window.size()));
}

void WindowPlacement::stateChanged()
{
    switch (m_state) {
    case State::Normal:
    case State::Maximised:
    case State::Unmaximising:
        followState();
        break;
    case State::Maximising:
        resized(); // the window manager answers in its own time
        break;
    default:
        break; // not on screen yet: followed once it is
    }
}

void WindowPlacement::followState()
{
    if (!fixed())
        return;
    const Qt::WindowStates states = m_window.windowState();
    // Full screen would leave the fixed layout in a corner of a black screen.
    if (states & Qt::WindowFullScreen) {
        m_state = State::Normal;
        m_window.setFixedSize(m_fixedSize);
        m_window.setWindowState(states & ~Qt::WindowFullScreen);
        return;
    }
    const bool maximised = states & Qt::WindowMaximized;
    if (maximised && isWayland() && m_state != State::Unmaximising) {
        // Until it is back it takes the size it is given, as Wayland
        // requires of a maximised window.
        m_state = State::Unmaximising;
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window.setWindowState(states & ~Qt::WindowMaximized);
    } else if (maximised && m_state == State::Normal) {
        // The window manager keeps the fixed size of a window it maximises:
        // the window lets go of it and asks again to cover the screen.
        m_state = State::Maximising;
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window.setWindowState(states & ~Qt::WindowMaximized);
        m_window.setWindowState(states | Qt::WindowMaximized);
    } else if (!maximised && (m_state == State::Maximised || m_state == State::Unmaximising)) {
        m_state = State::Normal;
        m_window.setFixedSize(m_fixedSize);
    }
}

void WindowPlacement::resized()
{
    // Grown to the screen: the maximised state asked for again has come.
    if (m_state == State::Maximising && m_window.windowState() & Qt::WindowMaximized
        && m_window.size() != m_fixedSize)
        m_state = State::Maximised;
}
