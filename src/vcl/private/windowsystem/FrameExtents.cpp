#include "FrameExtents.h"

#include "X11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
