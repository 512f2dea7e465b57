#include "FrameExtents.h"

#include "X11.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <poll.h>

#include <cstdlib>
#include <memory>

namespace {

bool isPossible(const QMargins& frame, const QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const qreal ratio = screen->devicePixelRatio();
    const QSize outer = (window.size() * ratio).grownBy(frame);
    const QSize area = screen->geometry().size() * ratio;
    const bool positive = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return positive && outer.width() <= area.width() && outer.height() <= area.height();
}

bool frameTold(const X11& server, xcb_window_t window)
{
    // Any value: mutter 48 answers with no frame at all (see frameExtentsSet).
    const xcb_atom_t extents = x11Atom(server, X11Atom::FrameExtents);
    return x11Property(server, window, extents, XCB_ATOM_CARDINAL, 4).has_value();
}

// A window manager runs (its check window names itself, as EWMH has it, not
// one left over from an ended one) and lists the request as one it answers.
bool answersBeforeMap(const X11& server)
{
    const xcb_window_t root = server.call.setupRootsIterator(server.call.getSetup(server.connection)).data->root;
    const xcb_atom_t check = x11Atom(server, X11Atom::SupportingWmCheck);
    const auto wm = x11Property(server, root, check, XCB_ATOM_WINDOW, 1);
    if (!wm || !x11PropertyHolds(server, (*wm)[0], check, XCB_ATOM_WINDOW, (*wm)[0]))
        return false;
    return x11PropertyHolds(server, root, x11Atom(server, X11Atom::Supported), XCB_ATOM_ATOM,
                            x11Atom(server, X11Atom::RequestFrameExtents));
}

// Waits for window's frame property to be set, until the deadline.
void awaitFrameTold(const X11& server, xcb_window_t window, const QDeadlineTimer& deadline)
{
    const auto& call = server.call;
    const std::unique_ptr<xcb_connection_t, decltype(call.disconnect)> own(call.connect(nullptr, nullptr),
                                                                            call.disconnect);
    if (call.connectionHasError(own.get()))
        return;
    // Heard from here on; looked at once after, for an answer come before.
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    call.changeWindowAttributes(own.get(), window, XCB_CW_EVENT_MASK, &mask);
    const X11 watch { own.get(), call };
    if (frameTold(watch, window))
        return;
    const xcb_atom_t extents = x11Atom(server, X11Atom::FrameExtents);
    while (!call.connectionHasError(own.get())) {
        while (xcb_generic_event_t* event = call.pollForEvent(own.get())) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const bool told = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == window
                && change->atom == extents && change->state == XCB_PROPERTY_NEW_VALUE;
            std::free(event);
            if (told)
                return;
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return;
        pollfd readable { call.fileDescriptor(own.get()), POLLIN, 0 };
        poll(&readable, 1, static_cast<int>(left));
    }
}

} // namespace

void askFrameExtents(QWidget& window)
{
    const auto server = x11();
    if (!server)
        return;
    // Sent to the root: a window manager that does not know the request
    // lets it pass, and the property never comes.
    const xcb_window_t root = server->call.setupRootsIterator(server->call.getSetup(server->connection)).data->root;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = x11Window(window);
    message.type = x11Atom(*server, X11Atom::RequestFrameExtents);
    server->call.sendEvent(server->connection, false, root,
                        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                        reinterpret_cast<const char*>(&message));
    server->call.flush(server->connection);
}

std::optional<QMargins> frameExtentsSet(QWidget& window)
{
    const auto server = x11();
    if (!server)
        return std::nullopt;
    const auto value = x11Property(*server, x11Window(window), x11Atom(*server, X11Atom::FrameExtents), XCB_ATOM_CARDINAL, 4);
    if (!value)
        return std::nullopt;
    // The property holds left, right, top, bottom; a faulty window manager
    // can write anything there, so they are read signed and checked.
    const auto side = [&](int index) { return static_cast<qint32>((*value)[index]); };
    const QMargins frame(side(0), side(2), side(1), side(3));
    // No frame at all is what mutter 48 answers before the map, whatever
    // frame it then puts round the window (drawn by another client, which
    // has yet to hear of it): taken as no answer, so that the window is
    // placed by its centre and centred by the frame it gets. A window
    // manager that truly puts none round it centres none the same way.
    if (frame.isNull())
        return std::nullopt;
    return isPossible(frame, window) ? std::optional(frame) : std::nullopt;
}

std::optional<QMargins> frameExtentsAnswered(QWidget& window)
{
    const auto server = x11();
    if (!server)
        return std::nullopt;
    const xcb_window_t native = x11Window(window);
    if (!frameTold(*server, native) && answersBeforeMap(*server))
        awaitFrameTold(*server, native, QDeadlineTimer(frameAnswerWaitMs));
    return frameExtentsSet(window);
}
