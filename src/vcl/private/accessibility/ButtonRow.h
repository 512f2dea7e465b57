#pragma once

// The captioned button row of a form, to assistive technology. Orca 43's braille line
// of a focused push button holds its label and name, not its description,
// and left of it the text that labels each container it is in; Orca speaks
// no container that is a filler, but a label of the button itself it would
// speak. So the form's push buttons sit, to assistive technology, in a
// filler labelled by a hidden label of the form that holds what the buttons
// are described by: a braille user pans left to
// read it, and what is spoken stays as it was. Only where the reader shows
// no description on the line (VORLANCE_BUTTON_ROW_CAPTION,
// cmake/PlatformQuirks.cmake).

class QPushButton;
class QString;
class QWidget;

namespace ButtonRow {

// The form is a window whose push buttons are in its button row.
void presentForm(QWidget& form);

// The push button is in its form's button row; nothing is done before the
// form is presented.
void add(QPushButton& button);

// Control, a button of the row, is now described by text, which
// labels the row; a braille line that shows it with the focused button is
// rebuilt. Nothing is done for another control.
void describe(QWidget& control, const QString& text);

// Where control, a button of the row, has the focus, a screen
// reader's braille line of it is built anew.
void rebuildLineOf(QWidget& control);

}
