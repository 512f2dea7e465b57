#include "CentreGravity.h"

#include "X11.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace {
// WM_NORMAL_HINTS (ICCCM 4.1.2.3): flags, then 17 fields, the last the gravity.
constexpr int hintCount = 18;
constexpr int gravityField = 17;
constexpr quint32 gravityGiven = 1U << 9; // PWinGravity
}

void mapPlacedByCentre(QWidget& window, const std::function<void()>& map)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        map();
        return;
    }
    // No other client's request is served in between: the window manager
    // cannot read the hints Qt writes before the gravity is in them. The grab
    // takes no round trip; the one below is to the server alone.
    xcb_grab_server(connection);
    map();
    const xcb_window_t native = x11Window(window);
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, native, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, hintCount),
                               nullptr),
        &std::free);
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == hintCount * 4) {
        std::array<quint32, hintCount> hints {};
        const auto* value = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
        std::copy(value, value + hintCount, hints.begin());
        hints[0] |= gravityGiven;
        hints[gravityField] = XCB_GRAVITY_CENTER;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, hintCount, hints.data());
    }
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}
