#pragma once

// ICCCM's window gravity tells the window manager how to place the frame it
// puts round a window, from the place the window asked for its client area:
// with CenterGravity the frame's centre goes where the client's centre was
// asked. A window asked centred on the screen so comes up with its frame
// centred, without knowing the frame, and nothing moves it after. Qt writes
// the hints (WM_NORMAL_HINTS) with a gravity of its own as it maps the
// window; the centre gravity is written into them right after, with the
// X server grabbed from before Qt's map until then, so that the window
// manager, which reads the hints as it takes the window on, reads them only
// with the centre gravity. Nothing on another platform.
// It is the way taken where no frame was told before the map: KWin tells it
// only as it frames the window, mutter 48 tells a frame of nothing whatever
// frame it then draws, and with no window manager none comes. xfwm4,
// metacity, mutter and KWin centre the frame so; openbox reads the centre
// gravity as if the asked place were the frame's, one frame's width off.

#include <functional>

class QWidget;

// Maps window by calling map (Qt's showing of it), placed by its centre.
void mapPlacedByCentre(QWidget& window, const std::function<void()>& map);
