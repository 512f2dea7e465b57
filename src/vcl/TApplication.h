#pragma once

// The application object on a QApplication: it creates the forms, runs the
// event loop and ends it when told to terminate. The first form created
// becomes the main form, and closing it ends the program. The title is the
// executable's file name cut at its first dot, lower case after the first
// character; the program never sets it.

#include "System.h"

#include <memory>
#include <new>

class QApplication;
class TForm;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Runs the platform's initialisation hook; none is installed.
    void Initialize() {}

    // Creates a form of class T. Like the original platform, it stores the
    // new form in reference before building it, so code run while the form is
    // built already finds it there.
    template <class T>
    void CreateForm(T*& reference)
    {
        void* storage = ::operator new(sizeof(T));
        reference = static_cast<T*>(storage);
        registerForm(*new (storage) T(nullptr));
    }

    // Shows the main form and runs the event loop until Terminate.
    int Run();
    void Terminate();

    TForm* MainForm() const { return m_mainForm; }
    String Title() const { return m_title; }

    static String TitleFromExecutable(const String& path);

private:
    void registerForm(TForm& form);

    std::unique_ptr<QApplication> m_app;
    TForm* m_mainForm = nullptr;
    std::unique_ptr<TForm> m_ownedMainForm;
    String m_title;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;
