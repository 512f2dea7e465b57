#pragma once

// The width of the frame the window manager will put around a top-level
// window, learned before the window is first mapped. On X11 the window
// manager answers _NET_REQUEST_FRAME_EXTENTS by setting _NET_FRAME_EXTENTS
// on the still unmapped window, so the window can be placed by its outer
// frame from the start instead of jumping once the frame is known. Without a
// window manager that supports the request, or on another platform, there is
// no answer.

#include <QMargins>

#include <optional>

class QWidget;

// window must have its native window created and not yet be mapped. Waits a
// short while at most for the window manager's answer, in native pixels.
std::optional<QMargins> requestFrameExtents(QWidget& window);
