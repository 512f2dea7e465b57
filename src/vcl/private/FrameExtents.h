#pragma once

// The width of the frame the window manager will put around a top-level
// window, learned before the window is first mapped. On X11 the window
// manager answers _NET_REQUEST_FRAME_EXTENTS by setting _NET_FRAME_EXTENTS
// on the still unmapped window, so the window can be placed by its outer
// frame from the start instead of jumping once the frame is known. Without a
// window manager that supports the request, or on another platform, there is
// no answer. Some window managers (KWin) do not answer the request but set
// the property as they frame the window, before mapping it: then it can be
// read once the window is on screen.

#include <QMargins>
#include <QSize>

#include <optional>

class QWidget;

// window must have its native window created and not yet be mapped. Waits a
// short while at most for the window manager's answer, in native pixels.
std::optional<QMargins> requestFrameExtents(QWidget& window);

// The frame the window manager has set on window, if it has set one, in
// native pixels.
std::optional<QMargins> frameExtentsSet(QWidget& window);

// Whether a frame the window manager told can be right: no side negative, and
// the framed window no larger than the screen.
bool isPossibleFrame(const QMargins& frame, const QSize& client, const QSize& screen);
