#pragma once

// A top-level window on a QWidget, holding the controls of one form.
// With BorderStyle bsSingle the window has a fixed client size and asks the
// window manager for a frame without a resize border; BorderIcons biSystemMenu
// alone asks for a window menu and a close box but no minimise or maximise
// button, and still lets a taskbar minimise the window (see MotifHints). Where
// the window goes and which of the desktop's states it takes (poScreenCenter's
// centring by the outer frame at the first show, full screen refused, a
// maximised start honoured) is the business of WindowPlacement, which the
// form tells of its window's events. OnCreate runs once the form
// is built (see DoCreate); OnClose runs on every way of closing and its action
// decides what happens next, except when the session or a signal ends the
// program, which asks no form.
//
// The form runs the keyboard focus itself instead of leaving it to Qt's focus
// chain, which follows creation order and knows nothing of tab stops:
// - Tab and Shift+Tab walk the tab cycle (see tabStops), wrapping; with no
//   control focused Tab goes to the first stop and Shift+Tab to the last.
// - Before the focus leaves a control for another control of the window, by
//   Tab or a mouse press, the control is asked (TControl::ValidateExit); a
//   refusal keeps the focus where it is and the press is dropped.
// - A focused control that is hidden or disabled, by itself or with its
//   notebook page, takes the focus with it: no control has the focus until
//   the user presses Tab or clicks one, where Qt would pass it on.
// - Each activation of the window gives the focus back to the control that
//   had it when the window was left, if it can still take it; otherwise, and
//   at the first activation, to the first stop of the cycle.
// To assistive technology the form is a window named by its caption. While
// no control has the focus, the notebook page on display holds the
// accessible focus, so a screen reader tells the page that came instead of
// the control that went (see TNotebook).
// The window handles no keys of its own: Enter, Space and the arrow keys are
// the business of the focused control, and Esc does nothing. The arrow keys
// on a push button or check box, which Qt turns into a focus move, walk the
// tab cycle as Tab and Shift+Tab do.

#include "TControl.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <set>

class WindowPlacement;

// What closing a form does, as its OnClose handler decides (caHide unless it
// says otherwise): caNone keeps the window open; caHide hides it; caMinimize
// minimises it instead. caFree hides it as caHide does and leaves destroying
// the form to its owner, as for any widget: the code that made it, or for the
// main form the application object, which destroys it as the program ends
// (a form destroying itself would pull it from under its owner). Whatever
// the action but caNone, closing the main form ends the program.
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsSizeable, bsSingle };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };
enum TPosition { poDesigned, poScreenCenter };

struct TFont {
    String Name;
    int Height = 0; // negative: the character height in pixels
};

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public QWidget, public TControl {
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    String Caption() const;
    void SetCaption(const String& text);

    void SetClientSize(int width, int height);
    void SetBorderStyle(TFormBorderStyle value);
    void SetBorderIcons(const std::set<TBorderIcon>& icons);
    void SetPosition(TPosition value);
    void SetFont(const TFont& font);

    // Closes the window as the user would; OnClose decides the outcome.
    void Close();

    // Stops the program: the form's definition has no component of that
    // name and of the class its code expects.
    [[noreturn]] static void MissingComponent(const String& name);

    // The tab stops that can take the focus now, in the window's tab order.
    std::vector<QWidget*> tabStops() const;

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

protected:
    // Runs OnCreate; a form class calls it as the last step of its
    // constructor, once its controls exist and its handlers are bound.
    void DoCreate();

    void closeEvent(QCloseEvent* event) override;
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PlacedForm;

    void applyFrame();
    void askFrame();
    void restoreFocus();

    TFormBorderStyle m_borderStyle = bsSizeable;
    std::set<TBorderIcon> m_borderIcons { biSystemMenu, biMinimize, biMaximize };
    QSize m_clientSize;
    std::unique_ptr<PlacedForm> m_placed; // the window as its placement asks things of it
    std::unique_ptr<WindowPlacement> m_placement; // where the window goes, which states it takes
    QPointer<QWidget> m_lastFocus; // focused when the window was last left
};
