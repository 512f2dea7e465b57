#include "TForm.h"

#include "TApplication.h"
#include "private/Convert.h"
#include "private/DesktopFonts.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
// Qt presents a plain top-level QWidget as a client area; a form is a window
// of its own, named by its caption.
QAccessibleInterface* formAccessible(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}
}

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , TControl(static_cast<QWidget&>(*this))
{
    static const bool accessibleInstalled = (QAccessible::installFactory(formAccessible), true);
    Q_UNUSED(accessibleInstalled);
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
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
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
        centreOnScreen();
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
    // The frame's size is known only once the window manager has framed the
    // window; the first activation comes after that, so centre again then.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_placed) {
        if (m_position == poScreenCenter)
            centreOnScreen();
        m_placed = true;
    }
}

void TForm::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = frameGeometry().size();
    const int left = std::max(0, (area.width() - frame.width()) / 2);
    const int top = std::max(0, (area.height() - frame.height()) / 2);
    move(area.left() + left, area.top() + top);
}

std::vector<QWidget*> TForm::tabStops() const
{
    std::vector<QWidget*> stops;
    appendTabStops(stops);
    return stops;
}

bool TForm::moveFocusTo(QWidget& target, Qt::FocusReason reason)
{
    QWidget* current = focusWidget();
    if (current && current != &target && isReachable(*current)) {
        TControl* from = owningControl(current);
        if (from && from != owningControl(&target) && !from->ValidateExit())
            return false;
    }
    target.setFocus(reason);
    return true;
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
        moveFocusTo(*target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm::restoreFocus()
{
    QWidget* target = m_lastFocus;
    if (!target || !isReachable(*target)) {
        const std::vector<QWidget*> stops = tabStops();
        target = stops.empty() ? nullptr : stops.front();
    }
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}
