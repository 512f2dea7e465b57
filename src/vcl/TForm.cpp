#include "vcl/TForm.h"

#include "private/controls/Convert.h"
#include "private/controls/FormFonts.h"
#include "private/application/FormSession.h"
#include "private/accessibility/Accessibility.h"
#include "private/windowsystem/CentreGravity.h"
#include "private/windowsystem/FrameExtents.h"
#include "private/windowsystem/MotifHints.h"
#include "private/windowsystem/PlatformChoice.h"
#include "private/application/RunHandler.h"
#include "private/windowsystem/WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

// The form's window as its placement asks things of it.
class TForm::PlacedForm : public PlacedWindow {
public:
    explicit PlacedForm(TForm& form)
        : m_form(form)
    {
    }

    void askCentredAt(const QRect& client) override
    {
        m_byCentre = true;
        askGeometry(client);
    }
    // The client area's place, whatever Qt believes of the frame: move()
    // would add the frame Qt knows by then, if it knows one yet.
    void askGeometry(const QRect& client) override { m_form.setGeometry(client); }
    void fixSize(const QSize& size) override { m_form.setFixedSize(size); }
    void keepSize(const QSize& size) override
    {
        // Bounds already at the size resize nothing, and Qt's Wayland
        // platform (6.8, not 6.4) gives the window a compositor's
        // full-screen size past its maximum size.
        m_form.setFixedSize(size);
        if (m_form.size() != size)
            m_form.resize(size);
    }
    void releaseSize() override { m_form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }
    void askStates(Qt::WindowStates states) override { m_form.setWindowState(states); }

    // Whether the window is to be mapped placed by its centre, once.
    bool takeByCentre() { return std::exchange(m_byCentre, false); }

private:
    TForm& m_form;
    bool m_byCentre = false;
};

namespace {

ScreenArea primaryScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ScreenArea { screen->geometry(), screen->devicePixelRatio() } : ScreenArea {};
}

// The frame Qt knows once the window is framed, in native pixels.
QMargins drawnFrame(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins frame { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom() };
    return frame * window.devicePixelRatioF();
}

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , TControl(static_cast<QWidget&>(*this))
    , m_placed(std::make_unique<PlacedForm>(*this))
    , m_placement(std::make_unique<WindowPlacement>(*m_placed, onWayland()))
{
    Accessibility::presentAsWindow(*this);
    setAutoFillBackground(true);
}

TForm::~TForm() = default;

void TForm::SetPosition(TPosition value)
{
    m_placement->setCentred(value == poScreenCenter);
    askFrame();
}

void TForm::askFrame()
{
    // Asked while the form is built, so that the answer is there by the
    // time the window is mapped; again as its size hints change, which the
    // window manager's answer depends on (a resize handle or none).
    if (m_placement->centred())
        askFrameExtents(*this);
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
    const bool fixed = m_borderStyle == bsSingle && m_clientSize.isValid();
    m_placement->setFixedSize(fixed ? m_clientSize : QSize());
    if (fixed) {
        setFixedSize(m_clientSize);
        // The resize increments Qt gives a scaled window (one logical pixel,
        // 2 native at 1.5) count from the base size: from the fixed size
        // itself, no window manager rounds a native pixel off it.
        setBaseSize(m_clientSize);
    } else if (m_clientSize.isValid())
        resize(m_clientSize);
    askFrame();
}

void TForm::MissingComponent(const String& name)
{
    qFatal("Form definition has no component named %s of the expected class", name.c_str());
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
    FormSession* session = formSession();
    if (session && session->ending()) {
        if (session->isMainForm(*this))
            session->endProgram();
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
    if (session && session->isMainForm(*this))
        session->endProgram();
    if (action == caMinimize) {
        event->ignore();
        showMinimized();
        return;
    }
    event->accept();
}

void TForm::setVisible(bool visible)
{
    if (!visible || isVisible()) {
        QWidget::setVisible(visible);
        return;
    }
    // The frame is read only where it was asked for, on a native window.
    const bool asked = testAttribute(Qt::WA_WState_Created);
    m_placement->shown(primaryScreen(), size(), asked ? frameExtentsAnswered(*this) : std::nullopt);
    if (m_placed->takeByCentre())
        mapPlacedByCentre(*this, [this] { QWidget::setVisible(true); });
    else
        QWidget::setVisible(true);
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Before the window is mapped, while the window manager has yet to read
    // its hints: a taskbar can minimise it even without a minimise button.
    if (!m_borderIcons.contains(biMinimize))
        allowMinimising(*this);
    windowHandle()->installEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        m_placement->exposed(windowState());
    return QWidget::eventFilter(watched, event);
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
    // The desktop's doing only: the form's own requests tell at once.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous())
        m_placement->stateChanged(windowState(), drawnFrame(*this));
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->spontaneous())
        m_placement->resized(event->size(), drawnFrame(*this));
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
