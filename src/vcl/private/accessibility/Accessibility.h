#pragma once

// What assistive technology is told of the layer's controls, through this
// one interface (the form's captioned button row and the bus events it sends
// are its own parts, ButtonRow.h and AccessibilityBus.h); a control tells it what
// changed and knows nothing of another's.
//
// - A form is a window named by its caption. A notebook, which shows no
//   tabs, is a mere container that a screen reader passes over. A page is a
//   pane named by the label that heads it (named, not labelled by it:
//   Orca 48 keeps a labelled-by text for a while, and would say an
//   earlier heading with the new one)
//   and described by what the form tells of it.
// - While no control of the window has the keyboard focus, the page on
//   display holds the accessible focus. Qt reports a page that comes on
//   display only as "showing", which a reader such as Orca does not speak,
//   and a focused control that is hidden with its page, or by itself, leaves
//   the reader on that control. So whenever a page comes on display, changes
//   its description, or its window is activated with no control
//   focused, the page is presented once the event being handled is done: a
//   focus event of its accessible, which then reports itself focused. All
//   that happens to a page in one event is one presentation. The page is no
//   control and no tab stop: the keyboard focus stays nowhere, and Tab goes
//   on from there as before.
// - A control that has the keyboard focus keeps the accessible focus too,
//   and a change of its name or description is told at once, with the text.
// Nothing is sent while no assistive technology listens.

#include <QObject>

class QEvent;
class QLabel;
class QPushButton;
class QStackedWidget;
class QString;
class QWidget;

namespace Accessibility {

// The form is a window to assistive technology.
void presentAsWindow(QWidget& form);

// The push button is one of its form's row of buttons: to assistive
// technology it sits in the form's captioned button row, a filler that Orca's
// braille shows, left of the focused button, labelled by what the buttons
// are described by, and that Orca does not speak.
void presentInButtonRow(QPushButton& button);

// How a changed description reaches a screen reader while its control has
// the focus. A description that changes by itself (a button's, when the
// form moves on and the focus stays on the button) is told at once. One
// that changes with the control's own content or state (an entry field's
// content, a radio item whose description tells what selecting it sets) is read with
// that change, which the reader presents anyway: telling it again would have
// the reader say it twice. The choice is taken only where the layer tells a
// change itself (VORLANCE_BRIDGE_SENDS_NO_TEXT, cmake/PlatformQuirks.cmake);
// elsewhere Qt tells every change with its text
// (tests/process/orca_moments.py checks each text is said once on both).
enum class Telling { AtOnce, WithItsChange };

// What a screen reader tells of control besides its name; a page on display
// is presented again with it.
void describe(QWidget& control, const QString& text, Telling telling = Telling::AtOnce);

// The control's own text (a caption) has changed: told at once where it has
// the focus.
void textChanged(QWidget& control);

// Control is named by the label's text (a nameless radio group or entry
// field by the label that asks for it); the label calls it again as its text changes. A
// radio group's name goes on with what its items are described by (the
// state an item sets), for braille.
void nameAfter(QWidget& control, const QLabel& label);

}

// The pages of one notebook to assistive technology. The notebook owns it
// (as its child) and tells it of each page it adds and each page it shows.
class NotebookAccessibility : public QObject {
public:
    explicit NotebookAccessibility(QStackedWidget& notebook);

    void addPage(QWidget& page);
    // The page's name is the label's text from now on.
    void nameAfter(QWidget& page, QLabel& label);
    // Presents the page on display once the event being handled is done;
    // the requests in between are that one presentation.
    void presentLater();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();

    QStackedWidget& m_notebook;
    bool m_presentationPending = false;
};
