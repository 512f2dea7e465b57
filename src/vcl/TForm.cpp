#include "vcl/TForm.h"

#include "vcl/TApplication.h"
#include "private/Convert.h"
#include "private/FormFonts.h"
#include "private/Accessibility.h"
#include "private/FrameExtents.h"
#include "private/RunHandler.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , TControl(static_cast<QWidget&>(*this))
{
    Accessibility::presentAsWindow(*this);
    setAutoFillBackground(true);
}

String TForm::Caption() const
{
    return fromQt(windowTitle());
}

void TForm::SetCaption(const String& text)
{
    setWindowTitle(toQt(text));
}

void TForm::SetClientSize(int width, int height)
{
    m_clientSize = QSize(width, height);
    applyFrame();
}

void TForm::SetBorderStyle(TFormBorderStyle value)
{
    m_borderStyle = value;
    applyFrame();
}

void TForm::SetBorderIcons(const std::set<TBorderIcon>& icons)
{
    m_borderIcons = icons;
    applyFrame();
}

void TForm::SetFont(const TFont& font)
{
    setFont(substituteFont(toQt(font.Name), -font.Height));
}

void TForm::applyFrame()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_borderIcons.contains(biSystemMenu)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_borderIcons.contains(biMinimize))
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_borderIcons.contains(biMaximize) && m_borderStyle == bsSizeable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    if (m_borderStyle == bsSingle && m_clientSize.isValid())
        setFixedSize(m_clientSize);
    else if (m_clientSize.isValid())
        resize(m_clientSize);
}

void TForm::Close()
{
    close();
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::closeEvent(QCloseEvent* event)
{
    // The session or a signal is ending the program: nothing to ask the form.
    if (Application && Application->Ending()) {
        if (Application->MainForm() == this)
            Application->Terminate();
        event->accept();
        return;
    }
    TCloseAction action = caHide;
    if (OnClose)
        runHandler([this, &action] { OnClose(this, action); });
    if (action == caNone) {
        event->ignore();
        return;
    }
    // Closing the main window ends the program whatever the action asks.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    if (action == caMinimize) {
        event->ignore();
        showMinimized();
        return;
    }
    event->accept();
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_placed && m_position == poScreenCenter)
        centreOnScreen(expectedFrame());
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            restoreFocus();
        else
            m_lastFocus = focusWidget();
    }
    if (event->type() == QEvent::WindowStateChange)
        followWindowState();
    // A window manager that does not tell the frame's size in advance has
    // framed the window by its first activation, so centre again then.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_placed) {
        if (m_position == poScreenCenter)
            centreOnScreen(possibleFrame(frameExtentsSet(*this)).value_or(drawnFrame()));
        m_placed = true;
    }
}

void TForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_stateToFollow)
        QMetaObject::invokeMethod(this, [this] { followWindowState(); }, Qt::QueuedConnection);
    // On screen for the first time: a window manager that did not answer the
    // request for the frame's size has set it by now, if it ever does.
    if (!m_placed && !std::exchange(m_firstPainted, true))
        QMetaObject::invokeMethod(this, [this] { centreByFrameSet(); }, Qt::QueuedConnection);
}

void TForm::centreByFrameSet()
{
    if (m_placed || m_position != poScreenCenter)
        return;
    if (const std::optional<QMargins> frame = possibleFrame(frameExtentsSet(*this))) {
        centreOnScreen(*frame);
        m_placed = true;
    }
}

void TForm::followWindowState()
{
    // A fixed-size window offers no maximise button, but the desktop can still
    // start it maximised (a window manager's rule for the program). The window
    // manager then keeps the fixed size, so the window lets go of it and asks
    // again to cover the screen, its controls where they are, until restored.
    if (m_borderStyle != bsSingle || !m_clientSize.isValid() || m_followingState)
        return;
    // The state can come before the window is on screen, when the window
    // manager would not hear the request; then it waits for the first paint.
    m_stateToFollow = !windowHandle() || !windowHandle()->isExposed();
    if (m_stateToFollow)
        return;
    m_followingState = true;
    if (refuseState()) {
        m_followingState = false;
        return;
    }
    const bool maximised = windowState() & Qt::WindowMaximized;
    if (maximised && size() != m_clientSize)
        m_awaitingMaximised = false;
    if (maximised && maximumSize() == m_clientSize) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The window manager answers the two requests in its own time; the
        // state it reports in between is not the user restoring the window.
        m_awaitingMaximised = true;
        setWindowState(windowState() & ~Qt::WindowMaximized);
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (!maximised && !m_awaitingMaximised && maximumSize() != m_clientSize) {
        setFixedSize(m_clientSize);
    }
    m_followingState = false;
}

bool TForm::refuseState()
{
    // Full screen would leave the fixed layout in a corner of a black screen:
    // back to the normal state at the fixed size.
    if (windowState() & Qt::WindowFullScreen) {
        m_awaitingMaximised = false;
        setFixedSize(m_clientSize);
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        return true;
    }
    // A Wayland compositor maximises a window from a title bar's button only,
    // which a fixed-size window should not have had, so there the window asks
    // back to its normal state. Until it is back it takes the size it was
    // given, as Wayland requires of a maximised window; the normal state
    // fixes its size again (see followWindowState).
    if (isWayland() && windowState() & Qt::WindowMaximized) {
        m_awaitingMaximised = false;
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() & ~Qt::WindowMaximized);
        return true;
    }
    return false;
}

bool TForm::isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Grown to the screen: the maximised state asked for again has come.
    if (m_awaitingMaximised)
        followWindowState();
}

void TForm::centreOnScreen(const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = size().grownBy(frame);
    const int left = std::max(0, (area.width() - outer.width()) / 2);
    const int top = std::max(0, (area.height() - outer.height()) / 2);
    // Once the window exists natively, move() places its client area.
    move(area.left() + left + frame.left(), area.top() + top + frame.top());
}

QMargins TForm::expectedFrame()
{
    const QMargins drawn = drawnFrame();
    if (!drawn.isNull() || m_placed)
        return drawn;
    // Not framed yet: ask the window manager what the frame will be, so the
    // window appears in its place at once.
    const std::optional<QMargins> frame = possibleFrame(requestFrameExtents(*this));
    if (!frame)
        return {};
    m_placed = true;
    return *frame;
}

QMargins TForm::drawnFrame() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
             outer.bottom() - inner.bottom() };
}

std::optional<QMargins> TForm::possibleFrame(const std::optional<QMargins>& native) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!native || !screen)
        return std::nullopt;
    const qreal ratio = devicePixelRatioF();
    const QMargins frame { qRound(native->left() / ratio), qRound(native->top() / ratio),
                           qRound(native->right() / ratio), qRound(native->bottom() / ratio) };
    if (!isPossibleFrame(frame, size(), screen->geometry().size()))
        return std::nullopt;
    return frame;
}

std::vector<QWidget*> TForm::tabStops() const
{
    std::vector<QWidget*> stops;
    appendTabStops(stops);
    return stops;
}

bool TForm::focusNextPrevChild(bool next)
{
    // Qt calls this for Tab and Shift+Tab, but also to pass the focus on from
    // a focused widget that is being hidden or disabled; such a widget is
    // already unreachable, and here it keeps the focus from no one.
    QWidget* current = focusWidget();
    if (current && !isReachable(*current)) {
        current->clearFocus();
        return true;
    }
    const std::vector<QWidget*> stops = tabStops();
    if (stops.empty())
        return true;
    // A radio group's stop is its selected item, but the focus may sit on
    // another of its items; the place in the cycle is the control's.
    const TControl* currentControl = current ? owningControl(current) : nullptr;
    const auto place = std::find_if(stops.begin(), stops.end(), [&](QWidget* stop) {
        return stop == current || (currentControl && owningControl(stop) == currentControl);
    });
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t index = 0;
    if (place == stops.end())
        index = next ? 0 : count - 1;
    else
        index = ((place - stops.begin()) + (next ? 1 : -1) + count) % count;
    QWidget* target = stops[static_cast<std::size_t>(index)];
    if (target != current)
        moveFocus(*target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm::restoreFocus()
{
    QWidget* target = m_lastFocus;
    if (!target || !isReachable(*target)) {
        const std::vector<QWidget*> stops = tabStops();
        target = stops.empty() ? nullptr : stops.front();
    }
    // With nothing to focus, the page on display holds the accessible focus
    // (see the notebook).
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}
