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

// Each Orca rebuilds its braille line of the focused control, unspoken, for
// one event that the control itself never has cause to send:
// - Orca 43 (Debian 12, with Qt 6.4) for a text selection change of it,
//   which a control without text has none of to speak; after a flash it
//   shows the line it had.
// - Orca 48 (Orca 48.1 of Debian 13, with Qt 6.8) passes over a selection
//   change it finds no key for, and builds the line anew for a caret move of
//   the locus of focus with no navigation key behind it (on_caret_moved: the
//   braille of the new caret position, nothing spoken). So the layer, built
//   with Qt 6.5 or later, sends that caret move: synthesized, the control has
//   no caret. Orca 48 keeps each object's generated description for up to 2 s
//   (its generator's cache), so a line rebuilt within 2 s of the last one
//   can show the description it had then: the layer rebuilds the line once
//   more 2.5 s later, while the control keeps the focus.
#define VORLANCE_LINE_REBUILT_BY_CARET_MOVE (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))

// The focused control's braille line is built anew, unspoken, where a
// screen reader shows it; nothing is sent for a control without the focus in
// the active window.
void rebuildBrailleLine(QWidget& control);

}
