#pragma once

// Tells a screen reader that the focused control's name or description has
// changed, with the new text. Qt 6.4's bridge sends such a change with the
// object itself where the text belongs, and Orca cannot speak that; this
// sends the change as the accessibility bus (AT-SPI) defines it, from the
// program's own connection to that bus, so that the reader tells the text
// of the control it is on. Nothing is sent for a control without the focus,
// nor while no assistive technology listens.

class QWidget;

void announceNameChange(const QWidget& control);
void announceDescriptionChange(const QWidget& control);
