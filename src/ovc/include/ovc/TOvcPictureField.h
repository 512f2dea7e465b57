#pragma once

// A picture-mask entry field on a QLineEdit, bound to a TOvcController. It
// emulates the one-character integer field the program uses: picture mask
// "i" admits the digits, the space and the minus sign; a permitted range is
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
// Esc included, is refused with the system beep. The pack's lenient checking
// mode and its error colours, other data types, longer pictures, the WordStar
// and Grid key tables and Epoch/TrimBlanks are not emulated.

#include "TOvcController.h"
#include "vcl/TControl.h"

#include <QLineEdit>
#include <QTimer>

#include <cstdint>
#include <optional>

enum TPictureDataType { pftInteger };

class TOvcPictureField : public QLineEdit, public TControl {
public:
    explicit TOvcPictureField(QWidget* parent);

    void SetController(TOvcController* controller) { m_controller = controller; }
    TOvcController* Controller() const { return m_controller; }

    void SetDataType(TPictureDataType value) { m_dataType = value; }
    void SetPictureMask(const String& mask) { m_pictureMask = mask; }
    void SetMaxLength(int value) { setMaxLength(value); }
    void SetRange(int low, int high);
    int RangeLow() const { return m_rangeLow; }
    int RangeHigh() const { return m_rangeHigh; }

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

    static bool isAdmitted(QChar c);
    static void refuseKey();

    bool handleCommandKey(QKeyEvent& event);
    bool handleCaretKey(QKeyEvent& event);
    void typeCharacter(QChar c);
    std::optional<QChar> admittedFromClipboard() const;
    void pasteAdmitted();
    void restoreContent();
    void setInsertMode(bool value);

    ExitCheck checkContent() const;
    bool leavesForAnotherControl(const QFocusEvent& event) const;
    bool acceptExit();
    void refuseExit(ExitCheck result);
    void reportInvalid(ExitCheck result);
    void takeFocusBack();

    void restartCaretBlink();
    QRect caretRect() const;

    TOvcController* m_controller = nullptr;
    TPictureDataType m_dataType = pftInteger;
    String m_pictureMask = "i";
    int m_rangeLow = 0;
    int m_rangeHigh = 0;

    QString m_restoreText;        // the content when the field received the focus
    bool m_insertMode = false;    // overtype is the starting mode
    bool m_exitApproved = false;  // ValidateExit passed; the focus-out that follows needs no second check
    bool m_reportPending = false; // an error box is on its way or up
    bool m_retakingFocus = false; // focus comes back after a refused exit, not a new visit
    int m_barCaretWidth = 1;
    bool m_caretOn = false;
    QTimer m_caretBlink;
};
