#pragma once

// The few X11 calls the layer makes itself, on Qt's own connection to the
// X server: none on another platform. The program is not linked with
// libxcb: the calls are looked up in the libxcb that Qt's X11 platform has
// loaded. Linked, it would be one more library that the dynamic linker
// searches for each symbol the program and Qt resolve at start, on every
// platform.

#include <xcb/xcb.h>

#include <QtGlobal>

#include <optional>
#include <vector>

class QWidget;

// The libxcb calls the layer makes.
struct XcbCalls {
    decltype(&::xcb_get_setup) getSetup;
    decltype(&::xcb_setup_roots_iterator) setupRootsIterator;
    decltype(&::xcb_intern_atom) internAtom;
    decltype(&::xcb_intern_atom_reply) internAtomReply;
    decltype(&::xcb_get_property) getProperty;
    decltype(&::xcb_get_property_reply) getPropertyReply;
    decltype(&::xcb_get_property_value) getPropertyValue;
    decltype(&::xcb_get_property_value_length) getPropertyValueLength;
    decltype(&::xcb_change_property) changeProperty;
    decltype(&::xcb_send_event) sendEvent;
    decltype(&::xcb_grab_server) grabServer;
    decltype(&::xcb_ungrab_server) ungrabServer;
    decltype(&::xcb_flush) flush;
    decltype(&::xcb_connect) connect;
    decltype(&::xcb_disconnect) disconnect;
    decltype(&::xcb_connection_has_error) connectionHasError;
    decltype(&::xcb_get_file_descriptor) fileDescriptor;
    decltype(&::xcb_poll_for_event) pollForEvent;
    decltype(&::xcb_change_window_attributes) changeWindowAttributes;
};

// Qt's connection to the X server, with the calls to make on it.
struct X11 {
    xcb_connection_t* connection;
    const XcbCalls& call;
};

// The connection, or none when the program runs elsewhere.
std::optional<X11> x11();

// The atoms the layer names itself.
enum class X11Atom { RequestFrameExtents, FrameExtents, MotifHints, Supported, SupportingWmCheck, Count };

// The atom, asked of the server with the layer's others the first time
// one is needed: one round trip for them all.
xcb_atom_t x11Atom(const X11& x11, X11Atom atom);

xcb_window_t x11Window(QWidget& window);

// The count 32-bit values of window's property of that type, or none if it
// holds anything else (or nothing). One round trip.
std::optional<std::vector<quint32>> x11Property(const X11& x11, xcb_window_t window, xcb_atom_t property,
                                                xcb_atom_t type, int count);

// Whether window's property of that type, a list of up to 4096 32-bit
// values, holds value. One round trip.
bool x11PropertyHolds(const X11& x11, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, quint32 value);

// Replaces window's property by values, 32 bits each.
void setX11Property(const X11& x11, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                    const std::vector<quint32>& values);
