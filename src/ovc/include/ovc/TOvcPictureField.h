#pragma once

// A picture-mask entry field on a QLineEdit, bound to a TOvcController: an
// integer field whose picture mask "i" admits the digits, the space and the
// minus sign, up to MaxLength characters; a permitted range is
// checked only when the focus moves from the field to another control of the
// same window, and a failed check keeps the focus in the field and reports
// the problem in a modal error box. AsInteger gives the content's value when
// it is a number within the range and 0 otherwise, silently.
//
// Keys: Left, Right, Home and End move the caret, Up acts as Left and Down as
// Right; Backspace and Delete erase; Insert switches between overtype (the
// starting mode, a block caret) and insert (a thin bar); Ctrl+Z and
// Alt+Backspace restore what the field held when it received the focus; the
// usual cut, copy, paste and select-all keys work. Every other key, Enter and
// Esc included, is refused with the system beep.
//
// The settings say what the field does. It takes only what it can honour,
// and stops the program on anything else, as a form asking for it could not
// work: the integer data type, picture mask "i", a controller (whose one key
// table is the one above). It has no other data types or masks, and no mode
// that lets an invalid entry leave the field marked in error colours: the
// program needs none of them.
//
// To assistive technology the field is described by its range ("Takes one
// digit from 0 to 4.", the one-character picture being the program's only),
// and where the screen reader needs it by its content too ("Holds 7. Takes
// one ...", VORLANCE_DESCRIPTION_HOLDS_CONTENT in cmake/PlatformQuirks.cmake).

#include "TOvcController.h"
#include "vcl/TControl.h"

#include <QLineEdit>

#include <cstdint>
#include <optional>

enum TPictureDataType { pftInteger };

class FieldCaret;

class TOvcPictureField : public QLineEdit, public TControl {
public:
    explicit TOvcPictureField(QWidget* parent);

    void SetController(TOvcController* controller);
    void SetDataType(TPictureDataType value);
    void SetPictureMask(const String& mask);
    void SetMaxLength(int value);
    void SetRange(int low, int high);

    void SetAsInteger(int value);
    std::int16_t AsInteger() const;

    // Checks the content before the form moves the focus elsewhere in the
    // window: a passing value is written back; a failing one keeps the focus
    // here and is reported, once, right after the form's event is done.
    bool ValidateExit() override;

    bool insertMode() const { return m_insertMode; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class ExitCheck { Passed, OutOfRange, NotANumber };
    // Where the exit check stands; go() is the one way from one state to
    // another, and attemptExit the one way into the check.
    enum class ExitState {
        Open, // a move to another control is checked as it happens
        Approved, // the form has checked the move it is about to make, which then passes unchecked
        Refused, // a move was refused: the focus comes back, the error box is posted or up, a further refusal adds none
    };

    static void refuseKey();
    void require(bool supported, const char* what) const;

    bool handleCommandKey(QKeyEvent& event);
    bool handleCaretKey(QKeyEvent& event);
    bool canTakeCharacter() const;
    void typeCharacter(QChar c);
    std::optional<QChar> admittedFromClipboard() const;
    void pasteAdmitted();
    void restoreContent();
    void setInsertMode(bool value);
    void describe();

    std::optional<int> number() const; // the content read as a number, blanks around it allowed
    bool inRange(int value) const;
    ExitCheck checkContent() const;
    bool leavesForAnotherControl(const QFocusEvent& event) const;
    void go(ExitState next);
    void dropApproval();
    bool attemptExit(bool askedByForm);
    void refuseExit(ExitCheck result);
    void reportInvalid(ExitCheck result);
    void takeFocusBack();

    int m_rangeLow = 0;
    int m_rangeHigh = 0;

    QString m_restoreText;        // the content when the field received the focus
    bool m_insertMode = false;    // overtype is the starting mode
    ExitState m_exitState = ExitState::Open;
    FieldCaret* m_caret = nullptr;
};
