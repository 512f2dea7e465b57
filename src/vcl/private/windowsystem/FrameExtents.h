#pragma once

// The width of the frame the window manager puts round a top-level window,
// as it tells it in _NET_FRAME_EXTENTS. Some window managers set it when
// asked by _NET_REQUEST_FRAME_EXTENTS, on the still unmapped window (openbox,
// xfwm4, metacity, mutter); some only as they frame the window (KWin). The
// form asks as soon as its window's decorations are known, and reads what
// has come by the time it maps the window; where the answer has yet to come
// from a window manager that answers before the map (one that lists the
// request in _NET_SUPPORTED, as KWin does not), a busy one, it waits for it
// a moment first. On another platform there is nothing to ask.

#include <QMargins>

#include <optional>

class QWidget;

// Asks the window manager to tell the frame it will put round window, making
// its native window; the answer comes as the property, in its own time.
void askFrameExtents(QWidget& window);

// The frame the window manager has set on window, if it has set one that can
// be right (no side negative, smaller than the screen), in native pixels.
std::optional<QMargins> frameExtentsSet(QWidget& window);

// frameExtentsSet, once the window manager has answered, with any frame or
// none: waited for, at most frameAnswerWaitMs, where it answers before the
// map and has yet to. The wait is on a connection of its own to the X
// server, for the property's change: Qt's own reads its events in a thread.
std::optional<QMargins> frameExtentsAnswered(QWidget& window);

// A window manager's answer takes a round trip or two through it; a busy
// machine can keep it from running for a while.
constexpr int frameAnswerWaitMs = 400;
