#pragma once

// A top-level window on a QWidget, holding the controls of one form.
// With BorderStyle bsSingle the window has a fixed client size and asks the
// window manager for a frame without a resize border; BorderIcons biSystemMenu
// alone asks for a window menu and a close box but no minimise or maximise
// button; should the desktop start it maximised all the same, it covers the
// screen until restored. poScreenCenter centres the outer frame on the primary
// screen at the first show, the frame's size asked of the window manager
// before the window is mapped where it can tell. OnCreate runs once the form
// is built (see DoCreate); OnClose runs on every way of closing and its action
// decides what happens next, except when the session or a signal ends the
// program, which asks no form.

#include "TControl.h"

#include <QWidget>

#include <set>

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

    String Caption() const;
    void SetCaption(const String& text);

    void SetClientSize(int width, int height);
    void SetBorderStyle(TFormBorderStyle value);
    void SetBorderIcons(const std::set<TBorderIcon>& icons);
    void SetPosition(TPosition value) { m_position = value; }
    void SetFont(const TFont& font);

    // Closes the window as the user would; OnClose decides the outcome.
    void Close();

    // The form's component of that name and class. A form whose definition
    // and code disagree on a name cannot work, so a miss stops the program.
    template <class T>
    T* FindComponent(const String& name) const
    {
        auto* component = dynamic_cast<T*>(findChild<QObject*>(QString::fromStdString(name)));
        if (!component)
            qFatal("Form definition has no component named %s of the expected class", name.c_str());
        return component;
    }
    template <class T>
    T* FindControl(const String& name) const { return FindComponent<T>(name); }

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

protected:
    // Runs OnCreate; a form class calls it as the last step of its
    // constructor, once its controls exist and its handlers are bound.
    void DoCreate();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyFrame();
    void centreOnScreen();
    QMargins expectedFrame();
    void followWindowState();

    TFormBorderStyle m_borderStyle = bsSizeable;
    std::set<TBorderIcon> m_borderIcons { biSystemMenu, biMinimize, biMaximize };
    TPosition m_position = poDesigned;
    bool m_placed = false;
    bool m_followingState = false;
    bool m_stateToFollow = false;
    QSize m_clientSize;
};
