#pragma once

// The application object on a QApplication: it creates the forms, runs the
// event loop and ends it when told to terminate. The first form created
// becomes the main form, and closing it ends the program. The title is the
// executable's file name cut at its first dot, lower case after the first
// character; the program never sets it. The program icon is the executable's
// resource ":/MAINICON", an XPM image, if it has one. The window opens on X11 wherever
// there is an X display, XWayland included, unless the user chose a platform
// (see PlatformChoice.h). The application's font is the desktop's, for the
// boxes and menus; the forms set their own.
//
// Ending from outside: SIGTERM, SIGINT and SIGHUP end the event loop at once
// with exit code 0, and so does the session manager's end of the session
// once it has asked the program to commit (the program agrees, having nothing
// to save). Neither way runs the main form's OnClose. On Wayland the process
// ends as the application object goes, before the windows are taken down and
// without waiting on the toolkit's Wayland thread (see TApplication.cpp); on
// X11 everything is taken down first. A C++ exception that escapes an event
// handler is reported in an error box captioned with the title (see
// ErrorBox.h), and the event loop goes on.

#include "System.h"

#include <memory>
#include <new>

class QApplication;
class QFont;
class QSocketNotifier;
class TForm;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Runs the platform's initialisation hook; none is installed.
    void Initialize() {}

    // Creates a form of class T. The new form is stored in reference before
    // it is built, so code run while the form is built (its OnCreate handler,
    // say) already finds it there, as a form's code may expect.
    template <class T>
    void CreateForm(T*& reference)
    {
        void* storage = ::operator new(sizeof(T));
        reference = static_cast<T*>(storage);
        beginFormBuild();
        try {
            registerForm(*new (storage) T(nullptr));
        } catch (...) {
            endFormBuild();
            reference = nullptr;
            ::operator delete(storage);
            throw;
        }
        endFormBuild();
    }

    // Shows the main form and runs the event loop until Terminate.
    int Run();
    void Terminate();

    TForm* MainForm() const { return m_mainForm; }
    String Title() const { return m_title; }

    // True once the desktop session or a signal has asked the program to end;
    // the windows then close without asking their forms.
    bool Ending() const { return m_ending; }

    static String TitleFromExecutable(const String& path);

    // Whether there is a display to open a window on. Without one the
    // toolkit would abort with a page of advice about platform plugins.
    static bool DisplayAvailable();

    // Reports a fault that escaped an event handler, in an error box.
    void ShowException(const String& message);

private:
    // While a form is built, the default font is the form's face; see
    // TApplication.cpp.
    void beginFormBuild();
    void endFormBuild();
    void registerForm(TForm& form);
    void setProgramIcon();
    void watchEndSignals();
    void watchSession();
    void endNow();

    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<QFont> m_desktopFont; // the default font, set aside while a form is built
    TForm* m_mainForm = nullptr;
    std::unique_ptr<TForm> m_ownedMainForm;
    String m_title;
    bool m_ending = false;
    QSocketNotifier* m_signalNotifier = nullptr;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;
