#pragma once

// Events of the accessibility bus (AT-SPI) that the layer sends itself, from
// the connection of Qt's own bridge to the bus: the sender of the events of
// the objects the bridge owns must be that connection.

#include <QAccessible>
#include <QtGlobal>

class QAccessibleInterface;
class QWidget;

// For Qt before 6.5 (Qt 6.4 of Debian 12 and Ubuntu 24.04): its bridge sends
// a changed name or description with the object itself where the new text
// belongs, and Orca cannot speak that; so the change is sent again as the bus
// defines it. Later versions (Qt 6.8 of Debian 13) send the text themselves
// (tests/process/tst_description_events.sh tells which is right).
#define VORLANCE_BRIDGE_SENDS_NO_TEXT (QT_VERSION < QT_VERSION_CHECK(6, 5, 0))

namespace AccessibilityBus {

#if VORLANCE_BRIDGE_SENDS_NO_TEXT
// Tells the bus that accessible's property (its "accessible-name" or
// "accessible-description") is now its text.
void sendPropertyChange(QAccessibleInterface& accessible, const char* property, QAccessible::Text text);
#endif

// Orca 43 builds its braille line of the focused control anew for a text
// selection change of it, which a control without text has none of to
// speak (Orca 48 passes such an event over); for no other event does it
// rebuild the line unspoken, and after a flash it shows the line it had.
// Nothing is sent for a control without the focus in the active window.
void rebuildBrailleLine(QWidget& control);

}
