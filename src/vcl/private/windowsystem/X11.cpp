/*
 * Finds Qt's X server connection and makes a few xcb requests on it through function pointers
 * resolved at run time. x11() comes first: it pairs the connection with the call table, or gives
 * nothing, and the functions that talk to the server take that pair. Reading a property waits for
 * the server's reply, while writing one only queues the request, so a caller that needs it sent
 * promptly flushes afterwards.
 */
#include "X11.h"

#include <QGuiApplication>
#include <QWidget>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// libxcb hands over replies allocated with malloc, so they are released with free; a null reply is
// never passed to the deleter.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// libxcb's calls, in the libxcb that the X11 platform has loaded (it is
// not loaded here: without it there is no connection to make them on).
std::optional<XcbCalls> lookUpXcb()
{
    // The handle is never closed, which keeps the library loaded and the addresses taken from it
    // valid.
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return std::nullopt;
    XcbCalls calls {};
    bool found = true;
    const auto lookUp = [&](auto& call, const char* name) {
        // The cast takes its type from the field itself, with the reference stripped, so each
        // symbol gets the signature xcb.h declares.
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        // One missing symbol discards the whole table, so callers need not test single pointers.
        found = found && call;
    };
    lookUp(calls.getSetup, "xcb_get_setup");
    lookUp(calls.setupRootsIterator, "xcb_setup_roots_iterator");
    lookUp(calls.internAtom, "xcb_intern_atom");
    lookUp(calls.internAtomReply, "xcb_intern_atom_reply");
    lookUp(calls.getProperty, "xcb_get_property");
    lookUp(calls.getPropertyReply, "xcb_get_property_reply");
    lookUp(calls.getPropertyValue, "xcb_get_property_value");
    lookUp(calls.getPropertyValueLength, "xcb_get_property_value_length");
    lookUp(calls.changeProperty, "xcb_change_property");
    lookUp(calls.sendEvent, "xcb_send_event");
    lookUp(calls.grabServer, "xcb_grab_server");
    lookUp(calls.ungrabServer, "xcb_ungrab_server");
    lookUp(calls.flush, "xcb_flush");
    lookUp(calls.connect, "xcb_connect");
    lookUp(calls.disconnect, "xcb_disconnect");
    lookUp(calls.connectionHasError, "xcb_connection_has_error");
    lookUp(calls.fileDescriptor, "xcb_get_file_descriptor");
    lookUp(calls.pollForEvent, "xcb_poll_for_event");
    lookUp(calls.changeWindowAttributes, "xcb_change_window_attributes");
    return found ? std::optional(calls) : std::nullopt;
}

// The order must match X11Atom, whose values index the table: MotifHints is 2 and picks the third
// name.
constexpr std::array<const char*, std::size_t(X11Atom::Count)> atomNames {
    "_NET_REQUEST_FRAME_EXTENTS", // X11Atom::RequestFrameExtents
    "_NET_FRAME_EXTENTS",         // X11Atom::FrameExtents
    "_MOTIF_WM_HINTS",            // X11Atom::MotifHints
    "_NET_SUPPORTED",             // X11Atom::Supported
    "_NET_SUPPORTING_WM_CHECK",   // X11Atom::SupportingWmCheck
};
using AtomTable = std::array<xcb_atom_t, atomNames.size()>;

// Every request is sent before the first reply is awaited.
AtomTable internAtoms(const X11& x11)
{
    std::array<xcb_intern_atom_cookie_t, atomNames.size()> requests {};
    // With false for only_if_exists, the server creates a name it does not know yet.
    for (std::size_t i = 0; i < atomNames.size(); ++i)
        requests[i] = x11.call.internAtom(x11.connection, false, std::strlen(atomNames[i]), atomNames[i]);
    AtomTable atoms {};
    for (std::size_t i = 0; i < atomNames.size(); ++i) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(
            x11.call.internAtomReply(x11.connection, requests[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

} // namespace

std::optional<X11> x11()
{
    // The offscreen platform answers as an X11 one, with no connection.
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = native ? native->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    // Looked up once, a failure included. Being static, the table outlives the returned X11, which
    // holds only a reference to it.
    static const std::optional<XcbCalls> calls = lookUpXcb();
    if (!calls)
        return std::nullopt;
    return X11 { connection, *calls };
}

xcb_atom_t x11Atom(const X11& x11, X11Atom atom)
{
    static const AtomTable atoms = internAtoms(x11);
    return atoms[static_cast<std::size_t>(atom)];
}

xcb_window_t x11Window(QWidget& window)
{
    // winId() creates the native window if the widget has none yet.
    return static_cast<xcb_window_t>(window.winId());
}

std::optional<std::vector<quint32>> x11Property(const X11& x11, xcb_window_t window, xcb_atom_t property,
                                                xcb_atom_t type, int count)
{
    const auto request = x11.call.getProperty(x11.connection, false, window, property, type, 0, count);
    const ReplyPtr<xcb_get_property_reply_t> reply(x11.call.getPropertyReply(x11.connection, request, nullptr),
                                                   &std::free);
    // The length is in bytes: 5 values need 20. A missing property has format 0, and one of
    // another type comes back without a value. A longer property passes, cut to its first count
    // values.
    if (!reply || reply->format != 32 || x11.call.getPropertyValueLength(reply.get()) != count * 4)
        return std::nullopt;
    const auto* value = static_cast<const quint32*>(x11.call.getPropertyValue(reply.get()));
    return std::vector<quint32>(value, value + count);
}

bool x11PropertyHolds(const X11& x11, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, quint32 value)
{
    constexpr quint32 most = 4096;
    const auto request = x11.call.getProperty(x11.connection, false, window, property, type, 0, most);
    const ReplyPtr<xcb_get_property_reply_t> reply(x11.call.getPropertyReply(x11.connection, request, nullptr),
                                                   &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* values = static_cast<const quint32*>(x11.call.getPropertyValue(reply.get()));
    // Bytes to values: 12 bytes make 3. An empty value gives an empty range, hence false.
    const auto* end = values + x11.call.getPropertyValueLength(reply.get()) / 4;
    return std::find(values, end, value) != end;
}

void setX11Property(const X11& x11, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                    const std::vector<quint32>& values)
{
    // The length counts values, not bytes, because the format is 32.
    x11.call.changeProperty(x11.connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                            static_cast<quint32>(values.size()), values.data());
}
