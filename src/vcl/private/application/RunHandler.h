#pragma once

// Runs one of the program's event handlers. A fault it throws is reported in
// the application's error box right here, so it never unwinds through the
// toolkit's own frames, which are not written to be unwound: the event being
// delivered and what its frames hold would leak, and their state could be
// left half changed. Without an application object there is no box to show,
// and the fault goes on to the caller.

#include "FormSession.h"

#include <exception>

template <class Handler>
void runHandler(Handler&& handler)
{
    FormSession* session = formSession();
    if (!session) {
        handler();
        return;
    }
    try {
        handler();
    } catch (const std::exception& fault) {
        session->reportFault(fault.what());
    } catch (...) {
        session->reportFault("Unknown fault");
    }
}
