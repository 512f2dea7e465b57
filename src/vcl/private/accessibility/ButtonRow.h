#pragma once

// The captioned button row of a form, to assistive technology: the form's
// push buttons sit in a filler labelled by a hidden label of the form that
// holds what the buttons are described by. A screen reader whose braille
// line of a focused button shows the labels of its containers, and not its
// description, shows that text left of the button, where a braille user
// pans to read it; no reader speaks a filler, so what is spoken stays as it
// was. A new description of the focused button has its braille line
// rebuilt through the row. Used where the reader needs either
// (VORLANCE_BUTTON_ROW_CAPTION, cmake/PlatformQuirks.cmake).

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
