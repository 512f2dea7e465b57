#include "ovc/TOvcPictureField.h"

#include "private/NoCaretStyle.h"
#include "private/PressEater.h"
#include "private/ScreenCentring.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QStyleHints>

#include <algorithm>
#include <utility>

namespace {

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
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
    // the validator only stops what would come in another way (a middle-click
    // paste, say) from leaving more than one admitted character.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 \\-]?")), this));
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    m_barCaretWidth = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    auto* caretless = new NoCaretStyle;
    caretless->setParent(this);
    setStyle(caretless);
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    m_caretBlink.setInterval(flashTime > 0 ? flashTime / 2 : 0);
    connect(&m_caretBlink, &QTimer::timeout, this, [this] {
        m_caretOn = !m_caretOn;
        update();
    });
    connect(this, &QLineEdit::textChanged, this, [this] { m_exitApproved = false; });
    setInsertMode(false);
}

void TOvcPictureField::SetRange(int low, int high)
{
    m_rangeLow = low;
    m_rangeHigh = high;
}

void TOvcPictureField::SetAsInteger(int value)
{
    setText(QString::number(value));
}

std::int16_t TOvcPictureField::AsInteger() const
{
    bool isNumber = false;
    const int value = text().trimmed().toInt(&isNumber);
    if (!isNumber || value < m_rangeLow || value > m_rangeHigh)
        return 0;
    return static_cast<std::int16_t>(value);
}

// ---- Keys

bool TOvcPictureField::isAdmitted(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u' ' || c == u'-';
}

void TOvcPictureField::refuseKey()
{
    QApplication::beep();
}

void TOvcPictureField::keyPressEvent(QKeyEvent* event)
{
    // Whatever the key, it stops here: Enter and Esc in particular must not
    // reach the form as a button's click.
    event->accept();
    restartCaretBlink();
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

// The one rule for a new character, typed or pasted: it replaces a selection,
// fills an empty field, or in overtype mode replaces the character after the
// caret. With the one position taken and nothing to replace it is refused.
void TOvcPictureField::typeCharacter(QChar c)
{
    if (!isAdmitted(c)) {
        refuseKey();
        return;
    }
    if (!hasSelectedText() && !text().isEmpty()) {
        if (m_insertMode || cursorPosition() >= text().size()) {
            refuseKey();
            return;
        }
        setSelection(cursorPosition(), 1);
    }
    insert(QString(c));
}

std::optional<QChar> TOvcPictureField::admittedFromClipboard() const
{
    const QString pasted = QGuiApplication::clipboard()->text();
    for (QChar c : pasted) {
        if (isAdmitted(c))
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
    restartCaretBlink();
}

// ---- Focus and the exit check

void TOvcPictureField::focusInEvent(QFocusEvent* event)
{
    // Coming back from another window, a popup or a refused exit is not a new
    // visit: what Restore goes back to stays as it was.
    const Qt::FocusReason reason = event->reason();
    const bool returning = m_retakingFocus || reason == Qt::ActiveWindowFocusReason
        || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    if (!returning)
        m_restoreText = text();
    m_exitApproved = false;
    QLineEdit::focusInEvent(event); // Tab and Shift+Tab select the content there
    restartCaretBlink();
}

void TOvcPictureField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_caretBlink.stop();
    if (!leavesForAnotherControl(*event))
        return;
    // The form has already checked this move through ValidateExit.
    if (std::exchange(m_exitApproved, false))
        return;
    if (!acceptExit() && event->reason() == Qt::MouseFocusReason)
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
    m_exitApproved = acceptExit();
    return m_exitApproved;
}

TOvcPictureField::ExitCheck TOvcPictureField::checkContent() const
{
    if (isBlank(text()))
        return ExitCheck::Passed;
    bool isNumber = false;
    const int value = text().trimmed().toInt(&isNumber);
    if (!isNumber)
        return ExitCheck::NotANumber;
    if (value < m_rangeLow || value > m_rangeHigh)
        return ExitCheck::OutOfRange;
    return ExitCheck::Passed;
}

bool TOvcPictureField::acceptExit()
{
    const ExitCheck result = checkContent();
    if (result != ExitCheck::Passed) {
        refuseExit(result);
        return false;
    }
    // The value that passed is written back, so a blank field shows 0.
    const QString passed = QString::number(AsInteger());
    if (text() != passed)
        setText(passed);
    return true;
}

// The focus comes back at once, so the move that was asked for does not
// happen; the box follows once the event that asked has been handled, so it
// never runs a modal loop inside the form's or Qt's focus handling. Further
// refusals before it is closed add no second box.
void TOvcPictureField::refuseExit(ExitCheck result)
{
    takeFocusBack();
    if (m_reportPending)
        return;
    m_reportPending = true;
    QTimer::singleShot(0, this, [this, result] {
        reportInvalid(result);
        m_reportPending = false;
    });
}

void TOvcPictureField::takeFocusBack()
{
    if (hasFocus())
        return;
    const QScopedValueRollback retaking(m_retakingFocus, true);
    setFocus(Qt::OtherFocusReason);
}

void TOvcPictureField::reportInvalid(ExitCheck result)
{
    const char* text = result == ExitCheck::OutOfRange ? "Value is not within required range"
                                                       : "Value is not valid for this field type";
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString::fromLatin1(text), QMessageBox::Ok,
        window());
    // Centred on the screen rather than over the window, which Qt would do
    // for a box with a parent.
    ScreenCentring centring(box);
    box.exec();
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
        ->setEnabled(admittedFromClipboard().has_value() && (hasSelection || text().isEmpty() || !m_insertMode));
    menu->addAction(QStringLiteral("&Delete"), this, &QLineEdit::del)->setEnabled(hasSelection);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Select &All"), this, &QLineEdit::selectAll)
        ->setEnabled(!text().isEmpty() && selectedText() != text());
    menu->popup(event->globalPos());
    event->accept();
}

// ---- The caret

void TOvcPictureField::restartCaretBlink()
{
    m_caretOn = true;
    if (hasFocus() && m_caretBlink.interval() > 0)
        m_caretBlink.start();
    else
        m_caretBlink.stop();
    update();
}

// The caret's rectangle: in insert mode a bar on the caret line, in
// overtype mode a character cell from it, over the character after the caret
// or where the next one would go.
QRect TOvcPictureField::caretRect() const
{
    // Qt's caret rectangle runs a few pixels either side of the caret line;
    // its centre is the line.
    const QRect around = cursorRect();
    const int x = around.center().x() + 1;
    if (m_insertMode)
        return QRect(x, around.top(), m_barCaretWidth, around.height() - 1);
    const QString after = text().mid(cursorPosition(), 1);
    const int width = fontMetrics().horizontalAdvance(after.isEmpty() ? QStringLiteral("0") : after);
    return QRect(x, around.top(), width, around.height() - 1);
}

void TOvcPictureField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus() || !m_caretOn || (!m_insertMode && hasSelectedText()))
        return;
    // The block is drawn in the text colour with the character in the window
    // colour over it, so the character stays readable under the caret.
    const QRect caret = caretRect();
    QPainter painter(this);
    painter.fillRect(caret, palette().color(QPalette::Text));
    if (!m_insertMode) {
        painter.setPen(palette().color(QPalette::Base));
        painter.drawText(caret, Qt::AlignLeft | Qt::AlignVCenter, text().mid(cursorPosition(), 1));
    }
}
