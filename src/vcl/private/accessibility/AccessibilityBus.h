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
// unspoken, by the one event the reader does that for and the control itself
// never has cause to send: a text selection change of it
// (VORLANCE_SELECTION_REBUILDS_BRAILLE), or a synthesized caret move
// (VORLANCE_LINE_REBUILT_BY_CARET_MOVE); see cmake/PlatformQuirks.cmake for
// which reader needs which. Nothing is sent where neither is on, nor for a
// control without the focus in the active window.
void rebuildBrailleLine(QWidget& control);

}
