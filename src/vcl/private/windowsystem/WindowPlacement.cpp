#include "WindowPlacement.h"

#include <algorithm>

void WindowPlacement::go(State next)
{
    m_state = next;
}

void WindowPlacement::shown(const ScreenArea& screen, const QSize& size, const std::optional<QMargins>& frame)
{
    if (m_state != State::Hidden)
        return;
    m_screen = screen;
    m_size = size;
    m_frame = frame.value_or(QMargins());
    m_normalFrame = frame;
    go(State::Showing);
    if (!m_centred)
        return;
    if (frame)
        m_window.askGeometry(centredBy(*frame));
    else
        m_window.askCentredAt(centredBy({}));
}

void WindowPlacement::exposed(Qt::WindowStates now)
{
    m_states = now;
    if (m_state != State::Showing)
        return;
    go(State::Normal);
    // A state told before: the window manager hears requests now.
    follow();
}

void WindowPlacement::stateChanged(Qt::WindowStates now, const QMargins& frame)
{
    m_states = now;
    if (!(now & Qt::WindowFullScreen))
        m_fullScreenRefused = false;
    m_frame = frame;
    keepNormalFrame();
    follow();
}

void WindowPlacement::resized(const QSize& now, const QMargins& frame)
{
    m_size = now;
    m_frame = frame;
    keepNormalFrame();
    follow();
}

void WindowPlacement::keepNormalFrame()
{
    // Told in the normal state only: the state a window is restored to is
    // told with the frame it had before, covering the screen.
    if (m_state == State::Normal && !m_states && !m_frame.isNull())
        m_normalFrame = m_frame;
}

void WindowPlacement::follow()
{
    if (!fixed() || !onScreen())
        return;
    const bool maximised = m_states & Qt::WindowMaximized;
    if (m_states & Qt::WindowFullScreen) {
        refuseFullScreen();
        return;
    }
    switch (m_state) {
    case State::Normal:
        if (maximised)
            maximise();
        break;
    case State::Maximising:
        if (!maximised)
            go(State::Echoed);
        else if (grown())
            go(State::Maximised);
        break;
    case State::Echoed:
        if (maximised)
            go(grown() ? State::Maximised : State::Growing);
        break;
    case State::Growing:
    case State::Maximised:
        if (!maximised)
            restore();
        else if (grown())
            go(State::Maximised);
        break;
    case State::Unmaximising:
        if (!maximised) {
            go(State::Normal);
            m_window.fixSize(m_fixedSize);
        }
        break;
    default:
        break;
    }
}

void WindowPlacement::refuseFullScreen()
{
    // Full screen would leave the fixed layout in a corner of a black screen.
    go(State::Normal);
    if (!m_wayland) {
        m_window.fixSize(m_fixedSize);
        m_window.askStates(m_states & ~Qt::WindowFullScreen);
        return;
    }
    // A compositor that shows every window full screen (a kiosk) answers
    // the request to leave it with full screen again: asked once, the
    // window then keeps its fixed size there, a surface smaller than the
    // screen, which the compositor centres. Asked each time, the two would
    // pass the state back and forth without end.
    if (!m_fullScreenRefused) {
        m_fullScreenRefused = true;
        m_window.askStates(m_states & ~Qt::WindowFullScreen);
    }
    // Asked after the state: resized, a full-screen window would be taken
    // out of full screen without a word to the compositor.
    m_window.keepSize(m_fixedSize);
}

void WindowPlacement::maximise()
{
    m_window.releaseSize();
    if (m_wayland) {
        // Until it is back it takes the size it is given, as Wayland
        // requires of a maximised window.
        go(State::Unmaximising);
        m_window.askStates(m_states & ~Qt::WindowMaximized);
        return;
    }
    // The window manager keeps the fixed size of a window it maximises:
    // the window lets go of it and asks again to cover the screen.
    go(State::Maximising);
    m_window.askStates(m_states & ~Qt::WindowMaximized);
    m_window.askStates(m_states | Qt::WindowMaximized);
}

void WindowPlacement::restore()
{
    go(State::Normal);
    // Fixed, the window takes its size at once, and the window manager has
    // no resize of its own to tell.
    m_window.fixSize(m_fixedSize);
    m_size = m_fixedSize;
    // The window manager puts it back where it was before it covered the
    // screen, which for a window maximised from the start is its own choice.
    // Centred by the frame of the normal state, which the window manager
    // has told unless the window never was in it.
    if (m_centred)
        m_window.askGeometry(centredBy(m_normalFrame.value_or(m_frame)));
}

QRect WindowPlacement::centredBy(const QMargins& frame) const
{
    return centredOnScreen(m_screen, m_fixedSize.isValid() ? m_fixedSize : m_size, frame);
}

QRect centredOnScreen(const ScreenArea& screen, const QSize& client, const QMargins& frame)
{
    // Reckoned in native pixels, where the frame is told and the test of
    // "centred" is made, then put in Qt's scaled coordinates.
    const qreal ratio = screen.ratio;
    const QRect& area = screen.geometry;
    const QSize outer = (client * ratio).grownBy(frame);
    const QSize native = area.size() * ratio;
    const int left = std::max(0, (native.width() - outer.width()) / 2) + frame.left();
    const int top = std::max(0, (native.height() - outer.height()) / 2) + frame.top();
    return { QPoint(area.left() + qRound(left / ratio), area.top() + qRound(top / ratio)), client };
}
