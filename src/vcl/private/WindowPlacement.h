#pragma once

// Where a form's window goes and which of the desktop's states it takes, as
// one state machine moved on by the window's events alone:
// - Centred on the primary screen at its first showing, by its outer frame:
//   the window is shown centred as if it had none, and centred by its frame
//   as it comes on screen: the frame the window manager tells (its answer to
//   the request for the frame, or the frame it sets as it takes the window
//   on), as it stands then, or the frame drawn where the window manager tells
//   none; a window on screen before its frame is told is centred as the
//   frame is told. From then on the window stays where the user moves it.
// - With a fixed size: full screen is refused, back to the normal state at
//   the fixed size; a window that the desktop starts maximised covers the
//   screen until restored, its controls where they are (not on Wayland,
//   where a compositor maximises only from a title bar's button the window
//   does not have, so there it asks back to its normal state). A state that
//   comes before the window is on screen is followed once it is, when the
//   window manager hears the window's requests. Nothing moves the window
//   before it is on screen, as Qt's move would take it out of the minimised
//   state a desktop may start it in: minimised, it is centred as the user
//   restores it; maximised, it stays so.

#include <QMargins>
#include <QSize>

#include <optional>

class QWidget;

class WindowPlacement {
public:
    explicit WindowPlacement(QWidget& window)
        : m_window(window)
    {
    }

    void setCentred(bool centred) { m_centred = centred; }
    // An invalid size: the window is not fixed in size.
    void setFixedSize(const QSize& size) { m_fixedSize = size; }

    // The window's events, as the form hears them.
    void shown(); // about to be mapped for the first time or again
    void frameExtentsKnown(); // the window manager has set the frame's size
    void exposed(); // on screen
    void stateChanged();
    void resized();

private:
    enum class State {
        Hidden, // never shown yet
        AwaitingFrame, // shown, centred as if unframed; the frame's size unknown
        FrameKnown, // the frame told, to be centred by once on screen
        Placed, // not to be centred, not yet on screen
        AwaitingFrameOnScreen, // on screen, the frame's size still to be told
        Normal, // on screen in the normal state; the user moves it from here
        Maximising, // maximised by the desktop: its fixed size let go and maximised asked again, not yet grown
        Maximised, // covering the screen until restored
        Unmaximising, // asked back to the normal state, its size let go until then (Wayland)
    };

    std::optional<QMargins> frameSet() const;
    void centreOnScreen();
    void centreBy(const QMargins& frame);
    void cameOnScreen();
    void followState();
    bool fixed() const { return m_fixedSize.isValid(); }

    QWidget& m_window;
    bool m_centred = false;
    QSize m_fixedSize;
    State m_state = State::Hidden;
};
