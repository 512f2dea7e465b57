/*
 * Gives the layer's xcb calls what they need from Qt and the server: the connection, atoms and
 * native window ids.
 */
#include "X11.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QWidget>

#include <cstring>

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return *found;
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr),
        &std::free);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // A failed request is stored as XCB_ATOM_NONE too, and not repeated.
    known.insert(name, atom);
    return atom;
}

xcb_window_t x11Window(QWidget& window)
{
    // winId() creates the native window if there is none yet.
    return static_cast<xcb_window_t>(window.winId());
}
