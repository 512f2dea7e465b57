#include "MotifHints.h"

#include "X11.h"

#include <QtGlobal>

namespace {
// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr quint32 functionsGiven = 1U << 0;
constexpr quint32 allFunctions = 1U << 0;
constexpr quint32 minimiseFunction = 1U << 3;
constexpr int hintCount = 5;
}

void allowMinimising(QWidget& window)
{
    const auto server = x11();
    if (!server)
        return;
    const xcb_window_t native = x11Window(window);
    const xcb_atom_t motif = x11Atom(*server, X11Atom::MotifHints);
    auto hints = x11Property(*server, native, motif, motif, hintCount);
    // Without a list of functions every function is allowed already.
    if (!hints || !((*hints)[0] & functionsGiven) || (*hints)[1] & (allFunctions | minimiseFunction))
        return;
    (*hints)[1] |= minimiseFunction;
    setX11Property(*server, native, motif, motif, *hints);
    server->call.flush(server->connection);
}
