/*
 * Keeps the one session pointer, null until set and never owned.
 */
#include "FormSession.h"

namespace {
FormSession* current = nullptr;
}

FormSession* formSession()
{
    return current;
}

void setFormSession(FormSession* session)
{
    current = session;
}
