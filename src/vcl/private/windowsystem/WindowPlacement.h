#pragma once

// Where a form's window goes and which of the desktop's states it takes, as
// one state machine. The form tells it of the window's events, each with what
// it reports (the screen, the state now, the size now, the frame now); the
// machine asks the window for what it wants through PlacedWindow, and reads
// nothing itself.
// - Centred on the primary screen at its first showing, by its outer frame:
//   placed by the frame the window manager has told before the map, or else
//   asked centred on the screen as if unframed and placed by its centre (see
//   CentreGravity), so that the window manager centres the frame it puts
//   round it. Either way the window comes up where it stays; from then on it
//   stays where the user moves it.
// - With a fixed size: full screen is refused, back to the normal state at
//   the fixed size; on Wayland, a compositor that keeps the window full
//   screen all the same is asked once, and the window keeps its fixed size
//   there, centred by the compositor. A window that the desktop maximises
//   covers the screen until restored, its controls where they are;
//   restored, it takes its fixed size again, centred by its frame if it is
//   to be centred (openbox at times leaves a resize handle below it then,
//   and the window sits half the handle's height above the frame's centre).
//   On Wayland, where a compositor maximises only from a
//   title bar's button the window does not have, it asks back to its normal
//   state instead. A state told before the window is on screen is followed
//   once it is, when the window manager hears the window's requests.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

// What the machine asks of its window, in Qt's scaled coordinates.
class PlacedWindow {
public:
    // The client area there, the window manager to put the frame's centre
    // where the client's centre is: asked before the first map only.
    virtual void askCentredAt(const QRect& client) = 0;
    virtual void askGeometry(const QRect& client) = 0;
    virtual void fixSize(const QSize& size) = 0;
    // Fixed at the size and resized to it, whatever size it was given.
    virtual void keepSize(const QSize& size) = 0;
    virtual void releaseSize() = 0; // any size the window manager gives
    virtual void askStates(Qt::WindowStates states) = 0;

protected:
    ~PlacedWindow() = default;
};

// The primary screen in Qt's scaled coordinates, and its native pixels per
// scaled one.
struct ScreenArea {
    QRect geometry;
    qreal ratio = 1;
};

// Where a client area of size client goes for its outer frame, frame (in
// native pixels), to be centred on screen; a frame larger than the screen
// keeps its top left corner on it. Any top-level window is centred so.
QRect centredOnScreen(const ScreenArea& screen, const QSize& client, const QMargins& frame);

class WindowPlacement {
public:
    enum class State {
        Hidden, // never shown yet
        Showing, // shown, not yet on screen
        Normal, // on screen in the normal state; the user moves it from here
        Maximising, // maximised by the desktop: its fixed size let go and maximised asked again, not yet grown
        Echoed, // told not maximised while maximising: the echo of its own requests, or restored
        Growing, // maximised again after the echo, not yet grown
        Maximised, // covering the screen until restored
        Unmaximising, // asked back to the normal state, its size let go until then (Wayland)
    };

    WindowPlacement(PlacedWindow& window, bool wayland)
        : m_window(window)
        , m_wayland(wayland)
    {
    }

    void setCentred(bool centred) { m_centred = centred; }
    bool centred() const { return m_centred; }
    // An invalid size: the window is not fixed in size.
    void setFixedSize(const QSize& size) { m_fixedSize = size; }

    // The window's events, as the desktop tells them (not its own requests'
    // immediate effect): frame in native pixels, as it stands now.
    // About to be mapped, the first time or again; the frame as told so far.
    void shown(const ScreenArea& screen, const QSize& size, const std::optional<QMargins>& frame);
    void exposed(Qt::WindowStates now); // on screen
    void stateChanged(Qt::WindowStates now, const QMargins& frame);
    void resized(const QSize& now, const QMargins& frame);

    State state() const { return m_state; }

private:
    void go(State next);
    void follow();
    void refuseFullScreen();
    void maximise();
    void restore();
    void keepNormalFrame();
    bool onScreen() const { return m_state != State::Hidden && m_state != State::Showing; }
    bool fixed() const { return m_fixedSize.isValid(); }
    bool grown() const { return m_size.isValid() && m_size != m_fixedSize; }
    QRect centredBy(const QMargins& frame) const;

    PlacedWindow& m_window;
    const bool m_wayland;
    bool m_centred = false;
    QSize m_fixedSize;
    State m_state = State::Hidden;
    ScreenArea m_screen;
    Qt::WindowStates m_states;
    QSize m_size;
    QMargins m_frame;
    std::optional<QMargins> m_normalFrame; // the frame last told in the normal state
    bool m_fullScreenRefused = false; // asked out of full screen, not told out of it since
};
