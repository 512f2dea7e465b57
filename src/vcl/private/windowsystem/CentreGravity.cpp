#include "CentreGravity.h"

#include "X11.h"

#include <QtGlobal>

namespace {
// WM_NORMAL_HINTS (ICCCM 4.1.2.3): flags, then 17 fields, the last the gravity.
constexpr int hintCount = 18;
constexpr int gravityField = 17;
constexpr quint32 gravityGiven = 1U << 9; // PWinGravity
}

void mapPlacedByCentre(QWidget& window, const std::function<void()>& map)
{
    const auto server = x11();
    if (!server) {
        map();
        return;
    }
    // No other client's request is served in between: the window manager
    // cannot read the hints Qt writes before the gravity is in them. The grab
    // takes no round trip; the one below is to the server alone.
    server->call.grabServer(server->connection);
    map();
    const xcb_window_t native = x11Window(window);
    auto hints = x11Property(*server, native, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, hintCount);
    if (hints) {
        (*hints)[0] |= gravityGiven;
        (*hints)[gravityField] = XCB_GRAVITY_CENTER;
        setX11Property(*server, native, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, *hints);
    }
    server->call.ungrabServer(server->connection);
    server->call.flush(server->connection);
}
