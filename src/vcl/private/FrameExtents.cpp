/*
 * Exchanges frame widths with the window manager through X11 properties and messages. A request
 * goes out without waiting for its answer; the answer shows up later as a property event, which
 * one function recognises, another reads and a last one checks for plausibility. Without an X11
 * connection nothing is sent, and the queries report no frame, no support or no match.
 */
#include "FrameExtents.h"

#include "X11.h"

#include <QByteArray>
#include <QWidget>

namespace {

xcb_atom_t extentsAtom(xcb_connection_t* connection)
{
    return x11Atom(connection, "_NET_FRAME_EXTENTS");
}

} // namespace

void askFrameExtents(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_window_t native = x11Window(window);
    const xcb_atom_t request = x11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerSupports(connection, native, request))
        return;
    // The request must go to the root of the window's own screen, which this round trip to the
    // server finds.
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, native), nullptr), &std::free);
    if (!tree)
        return;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = request;
    // With these masks on the root window, the event reaches the client that manages its children,
    // the window manager.
    xcb_send_event(connection, false, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

bool windowManagerTellsFrames(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    return connection && windowManagerSupports(connection, x11Window(window), extentsAtom(connection));
}

std::optional<QMargins> frameExtentsSet(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, x11Window(window), extentsAtom(connection),
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // The length is in bytes, so 16 means four 32-bit values; an unset property comes back with
    // format 0 and ends here too.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // The property holds left, right, top, bottom; a faulty window manager
    // can write anything there, so they are read signed and checked later.
    const auto* value = static_cast<const qint32*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, hence the swapped middle indices: a property of 1,
    // 2, 30, 4 gives left 1, top 30, right 2, bottom 4.
    return QMargins(value[0], value[2], value[1], value[3]);
}

bool isFrameExtentsChange(QWidget& window, const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masking it off leaves the bare event type
    // to compare.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    xcb_connection_t* connection = x11Connection();
    // Deleting the property notifies as well, but with another state, so only a newly written
    // value counts.
    return connection && change->state == XCB_PROPERTY_NEW_VALUE && change->atom == extentsAtom(connection)
        && change->window == x11Window(window);
}

bool isPossibleFrame(const QMargins& frame, const QSize& client, const QSize& screen)
{
    const bool positive = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    // An 800x580 client with left 1, top 30, right 1, bottom 4 becomes 802x614; a size equal to
    // the screen still passes.
    const QSize outer = client.grownBy(frame);
    return positive && outer.width() <= screen.width() && outer.height() <= screen.height();
}
