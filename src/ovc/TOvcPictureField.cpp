#include "ovc/TOvcPictureField.h"

#include "vcl/ErrorBox.h"

#include "PlatformQuirks.h"
#include "private/FieldCaret.h"
#include "private/PictureMask.h"
#include "private/PressEater.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace {

bool isModifierKey(int key)
{
    static constexpr int modifiers[] { Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta,
        Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock };
    return std::find(std::begin(modifiers), std::end(modifiers), key) != std::end(modifiers);
}

// The modifiers that keep a caret key a caret key: Shift extends the
// selection, Ctrl moves by word, and the keypad's arrows carry their own flag.
bool onlyCaretModifiers(const QKeyEvent& event)
{
    return (event.modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier)) == 0;
}

} // namespace

TOvcPictureField::TOvcPictureField(QWidget* parent)
    : QLineEdit(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    // Disabled, the field keeps the window colour and greys its text.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Base, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Disabled, QPalette::WindowText));
    setPalette(colours);
    setCursor(Qt::IBeamCursor);

    // Every edit of the field's own goes through keyPressEvent and the menu;
    // the validator and the maximum length only stop what would come in
    // another way (a middle-click paste, say).
    setValidator(new PictureMaskValidator(this));
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    m_caret = new FieldCaret(*this);
    connect(this, &QLineEdit::textChanged, this, [this] { dropApproval(); describe(); });
    setInsertMode(false);
}

// A setting the field cannot honour stops the program: a form that asks for
// it would not work as written.
void TOvcPictureField::require(bool supported, const char* what) const
{
    if (!supported)
        qFatal("Entry field %s: %s", qPrintable(objectName()), what);
}

void TOvcPictureField::SetController(TOvcController* controller)
{
    require(controller, "it needs a controller");
}

void TOvcPictureField::SetDataType(TPictureDataType value)
{
    require(value == pftInteger, "only the integer data type is supported");
}

void TOvcPictureField::SetPictureMask(const String& mask)
{
    require(mask == "i", "only picture mask \"i\" is supported");
}

void TOvcPictureField::SetMaxLength(int value)
{
    require(value >= 1, "a maximum length below 1 holds nothing");
    setMaxLength(value);
    describe();
}

void TOvcPictureField::SetRange(int low, int high)
{
    m_rangeLow = low;
    m_rangeHigh = high;
    describe();
}

// The description says the content too where the screen reader reads a
// field's content on focus only as its selection
// (VORLANCE_DESCRIPTION_HOLDS_CONTENT, cmake/PlatformQuirks.cmake).

void TOvcPictureField::describe()
{
    const QString takes = maxLength() == 1 ? QStringLiteral("Takes one digit from %1 to %2.") : QStringLiteral("Takes a number from %1 to %2.");
    QString description = takes.arg(m_rangeLow).arg(m_rangeHigh);
#if VORLANCE_DESCRIPTION_HOLDS_CONTENT
    const QString content = text().isEmpty() ? QStringLiteral("Empty.") : QStringLiteral("Holds %1.").arg(text());
    description = content + ' ' + description;
#endif
    SetStateDescription(description.toStdString());
}

void TOvcPictureField::SetAsInteger(int value)
{
    setText(QString::number(value));
}

std::optional<int> TOvcPictureField::number() const
{
    bool isNumber = false;
    const int value = text().trimmed().toInt(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

bool TOvcPictureField::inRange(int value) const
{
    return value >= m_rangeLow && value <= m_rangeHigh;
}

std::int16_t TOvcPictureField::AsInteger() const
{
    const std::optional<int> value = number();
    if (!value || !inRange(*value))
        return 0;
    return static_cast<std::int16_t>(*value);
}

// ---- Keys

void TOvcPictureField::refuseKey()
{
    QApplication::beep();
}

void TOvcPictureField::keyPressEvent(QKeyEvent* event)
{
    // Whatever the key, it stops here: Enter and Esc in particular must not
    // reach the form as a button's click.
    event->accept();
    m_caret->restart();
    if (isModifierKey(event->key()) || handleCommandKey(*event) || handleCaretKey(*event))
        return;
    const QString typed = event->text();
    if (typed.size() == 1 && typed.front().isPrint())
        typeCharacter(typed.front());
    else
        refuseKey();
}

bool TOvcPictureField::handleCommandKey(QKeyEvent& event)
{
    const bool altBackspace = event.key() == Qt::Key_Backspace && event.modifiers() == Qt::AltModifier;
    if (event.matches(QKeySequence::Undo) || altBackspace) {
        restoreContent();
        return true;
    }
    if (event.matches(QKeySequence::Paste)) {
        pasteAdmitted();
        return true;
    }
    if (event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Copy)
        || event.matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(&event);
        event.accept();
        return true;
    }
    if (event.key() == Qt::Key_Insert && event.modifiers() == Qt::NoModifier) {
        setInsertMode(!m_insertMode);
        return true;
    }
    return false;
}

bool TOvcPictureField::handleCaretKey(QKeyEvent& event)
{
    if (!onlyCaretModifiers(event))
        return false;
    const bool mark = event.modifiers() & Qt::ShiftModifier;
    switch (event.key()) {
    case Qt::Key_Up:
        cursorBackward(mark);
        return true;
    case Qt::Key_Down:
        cursorForward(mark);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        QLineEdit::keyPressEvent(&event);
        event.accept();
        return true;
    default:
        return false;
    }
}

// The one rule for a new character, typed or pasted: it replaces a
// selection, in overtype mode the character after the caret, or else goes in
// at the caret while the field has room. With every position taken and
// nothing to replace it is refused.
bool TOvcPictureField::canTakeCharacter() const
{
    const bool overtypes = !m_insertMode && cursorPosition() < text().size();
    return hasSelectedText() || overtypes || text().size() < maxLength();
}

void TOvcPictureField::typeCharacter(QChar c)
{
    if (!admittedByMask(c) || !canTakeCharacter()) {
        refuseKey();
        return;
    }
    if (!hasSelectedText() && !m_insertMode && cursorPosition() < text().size())
        setSelection(cursorPosition(), 1);
    insert(QString(c));
}

std::optional<QChar> TOvcPictureField::admittedFromClipboard() const
{
    const QString pasted = QGuiApplication::clipboard()->text();
    for (QChar c : pasted) {
        if (admittedByMask(c))
            return c;
    }
    return std::nullopt;
}

void TOvcPictureField::pasteAdmitted()
{
    if (const std::optional<QChar> c = admittedFromClipboard())
        typeCharacter(*c);
    else
        refuseKey();
}

void TOvcPictureField::restoreContent()
{
    setText(m_restoreText);
    setCursorPosition(0);
}

void TOvcPictureField::setInsertMode(bool value)
{
    m_insertMode = value;
    m_caret->restart();
}

// ---- Focus and the exit check

void TOvcPictureField::focusInEvent(QFocusEvent* event)
{
    // Coming back from another window, a popup or a refused exit is not a new
    // visit: what Restore goes back to stays as it was.
    const Qt::FocusReason reason = event->reason();
    const bool returning = m_exitState == ExitState::Refused || reason == Qt::ActiveWindowFocusReason
        || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    if (!returning)
        m_restoreText = text();
    dropApproval();
    QLineEdit::focusInEvent(event); // Tab and Shift+Tab select the content there
    m_caret->restart();
}

void TOvcPictureField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_caret->stop();
    if (leavesForAnotherControl(*event) && !attemptExit(false) && event->reason() == Qt::MouseFocusReason)
        new PressEater(*window());
}

// Only a move to another control of this window is checked; the window losing
// activation, a popup, or the field itself going away (disabled or hidden,
// so that it cannot hold the focus) is not an attempt to leave.
bool TOvcPictureField::leavesForAnotherControl(const QFocusEvent& event) const
{
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason)
        return false;
    if (!isEnabled() || !isVisible())
        return false;
    const QWidget* next = QApplication::focusWidget();
    return next && next != this && next->window() == window();
}

bool TOvcPictureField::ValidateExit()
{
    return attemptExit(true);
}

void TOvcPictureField::go(ExitState next)
{
    m_exitState = next;
}

// Edited, or entered again, the field holds what the form has not checked.
void TOvcPictureField::dropApproval()
{
    if (m_exitState == ExitState::Approved)
        go(ExitState::Open);
}

TOvcPictureField::ExitCheck TOvcPictureField::checkContent() const
{
    if (text().trimmed().isEmpty())
        return ExitCheck::Passed;
    const std::optional<int> value = number();
    if (!value)
        return ExitCheck::NotANumber;
    if (!inRange(*value))
        return ExitCheck::OutOfRange;
    return ExitCheck::Passed;
}

// Every attempt to leave comes here: the form asking before it moves the
// focus, or the focus moving to another control. A move the form has just
// approved passes without a second check.
bool TOvcPictureField::attemptExit(bool askedByForm)
{
    if (!askedByForm && m_exitState == ExitState::Approved) {
        go(ExitState::Open);
        return true;
    }
    const ExitCheck result = checkContent();
    if (result != ExitCheck::Passed) {
        refuseExit(result);
        return false;
    }
    // The value that passed is written back, so a blank field shows 0.
    const QString passed = QString::number(AsInteger());
    if (text() != passed)
        setText(passed);
    if (askedByForm && m_exitState == ExitState::Open)
        go(ExitState::Approved);
    return true;
}

// The focus comes back at once, so the move that was asked for does not
// happen; the box follows once the event that asked has been handled, so it
// never runs a modal loop inside the form's or Qt's focus handling. Further
// refusals before it is closed add no second box.
void TOvcPictureField::refuseExit(ExitCheck result)
{
    const bool reporting = m_exitState == ExitState::Refused;
    go(ExitState::Refused);
    takeFocusBack();
    if (reporting)
        return;
    QTimer::singleShot(0, this, [this, result] {
        reportInvalid(result);
        go(ExitState::Open);
    });
}

void TOvcPictureField::takeFocusBack()
{
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void TOvcPictureField::reportInvalid(ExitCheck result)
{
    const char* text = result == ExitCheck::OutOfRange ? "Value is not within required range"
                                                       : "Value is not valid for this field type";
    showErrorBox(window(), QStringLiteral("Error"), QString::fromLatin1(text));
    if (!isEnabled() || !isVisible())
        return;
    window()->activateWindow();
    takeFocusBack();
}

// ---- Context menu

void TOvcPictureField::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool hasSelection = hasSelectedText();

    menu->addAction(QStringLiteral("&Restore"), this, &TOvcPictureField::restoreContent)
        ->setEnabled(text() != m_restoreText);
    menu->addAction(QStringLiteral("Cu&t"), this, &QLineEdit::cut)->setEnabled(hasSelection);
    menu->addAction(QStringLiteral("&Copy"), this, &QLineEdit::copy)->setEnabled(hasSelection);
    menu->addAction(QStringLiteral("&Paste"), this, &TOvcPictureField::pasteAdmitted)
        ->setEnabled(admittedFromClipboard().has_value() && canTakeCharacter());
    menu->addAction(QStringLiteral("&Delete"), this, &QLineEdit::del)->setEnabled(hasSelection);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Select &All"), this, &QLineEdit::selectAll)
        ->setEnabled(!text().isEmpty() && selectedText() != text());
    menu->popup(event->globalPos());
    event->accept();
}

// ---- The caret

void TOvcPictureField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    m_caret->paint(cursorRect(), m_insertMode);
}
