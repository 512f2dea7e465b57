#pragma once

// The few X11 calls the layer makes itself, on Qt's own connection to the
// X server: none on another platform.

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

class QWidget;

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Qt's connection to the X server, or null when the program runs elsewhere.
xcb_connection_t* x11Connection();

// The atom of that name, asked of the server once per name.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

xcb_window_t x11Window(QWidget& window);

