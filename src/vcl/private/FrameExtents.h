#pragma once

// The width of the frame the window manager puts around a top-level window,
// as it tells it in _NET_FRAME_EXTENTS. Some window managers set it when
// asked by _NET_REQUEST_FRAME_EXTENTS, on the still unmapped window (openbox,
// xfwm4, metacity, mutter); some only as they frame the window (KWin). Either
// way the program learns of it by the property's change, an event like any
// other, and never waits for it. On another platform, or without a window
// manager that tells frames, there is nothing to learn.

#include <QMargins>
#include <QSize>

#include <optional>

class QByteArray;
class QWidget;

// Asks the window manager to tell the frame it will put round window, whose
// native window must exist; the answer comes as a change of the property.
void askFrameExtents(QWidget& window);

// Whether the window manager tells its frames at all: without it, the frame
// is known only once drawn.
bool windowManagerTellsFrames(QWidget& window);

// The frame the window manager has set on window, if it has set one, in
// native pixels.
std::optional<QMargins> frameExtentsSet(QWidget& window);

// Whether the native event is the window manager setting window's frame.
bool isFrameExtentsChange(QWidget& window, const QByteArray& eventType, const void* message);

// Whether a frame the window manager told can be right: no side negative, and
// the framed window no larger than the screen.
bool isPossibleFrame(const QMargins& frame, const QSize& client, const QSize& screen);
