#pragma once

// Events of the accessibility bus (AT-SPI) that the layer sends itself, from
// the connection of Qt's own bridge to the bus: the sender of the events of
// the objects the bridge owns must be that connection.

#include "PlatformQuirks.h"

#include <QAccessible>

class QAccessibleInterface;
class QWidget;

namespace AccessibilityBus {

#if VORLANCE_BRIDGE_SENDS_NO_TEXT // where Qt's bridge does not (cmake/PlatformQuirks.cmake)
// Tells the bus that accessible's property (its "accessible-name" or
// "accessible-description") is now its text.
void sendPropertyChange(QAccessibleInterface& accessible, const char* property, QAccessible::Text text);
#endif

// Has a screen reader build its braille line of the focused control anew,
// by a text selection change of it, which a control without text has none
// of to speak; after a flash the reader shows the line it had. Sent only
// where the reader rebuilds the line for it (VORLANCE_SELECTION_REBUILDS_BRAILLE,
// cmake/PlatformQuirks.cmake), and not for a control without the focus in
// the active window.
void rebuildBrailleLine(QWidget& control);

}
