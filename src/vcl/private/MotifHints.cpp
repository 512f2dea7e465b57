/*
 * Adds the minimise function to a window's _MOTIF_WM_HINTS property where the window's list of
 * functions lacks it. The property is read, one bit is set and all five values are written back,
 * so the other hints stay as they were.
 */
#include "MotifHints.h"

#include "X11.h"

#include <QtGlobal>

#include <array>

namespace {
// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr quint32 functionsGiven = 1U << 0;
// The same bit as functionsGiven, but tested in hints[1], not in hints[0].
constexpr quint32 allFunctions = 1U << 0;
constexpr quint32 minimiseFunction = 1U << 3;
constexpr int hintCount = 5;
}

void allowMinimising(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_window_t native = x11Window(window);
    const xcb_atom_t motif = x11Atom(connection, "_MOTIF_WM_HINTS");
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, false, native, motif, motif, 0, hintCount),
                               nullptr),
        &std::free);
    // The length is in bytes: 20 for five values. An absent property comes back with format 0.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != hintCount * 4)
        return;
    std::array<quint32, hintCount> hints {};
    const auto* value = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    std::copy(value, value + hintCount, hints.begin());
    // Without a list of functions every function is allowed already.
    if (!(hints[0] & functionsGiven) || hints[1] & (allFunctions | minimiseFunction))
        return;
    // Functions 0x24, for example, become 0x2C.
    hints[1] |= minimiseFunction;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, motif, motif, 32, hintCount, hints.data());
    xcb_flush(connection);
}
