#pragma once

// What a screen reader is told of the notebook page on display while no
// control has the keyboard focus. Qt reports a page that comes on display
// only as "showing", which a reader such as Orca does not speak, and a
// focused control that is hidden with its page, or by itself, leaves the
// reader on that control. So whenever a page comes on display or changes its
// name while the focus is nowhere, the page takes the accessible focus: a
// focus event of the page's accessible, which then reports itself focused.
// It is no control and no tab stop: the keyboard focus stays nowhere, and
// Tab goes on from there as before. While a control has the keyboard focus
// it keeps the accessible focus too, and tells what changed itself (see
// AccessibleEvents). Nothing is sent while no assistive technology listens.

class QWidget;

// Presents the page on display in window once the event being handled is
// done, when the page and its texts are complete. pending, which the window
// keeps, makes the calls in between one presentation.
void presentPageWhenDone(QWidget& window, bool& pending);

// Whether page holds the accessible focus: it is on display in the active
// window and no control of that window has the keyboard focus.
bool pageHoldsFocus(const QWidget& window, const QWidget& page);
