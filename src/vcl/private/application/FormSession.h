#pragma once

// What the forms and controls need of the running program, without the
// application's header, which knows the forms: whether the program is
// ending, which form is the main one, how to end the program, and where a
// handler's fault is reported. The application object is the session while
// it lives; without one there is none.

class TForm;

class FormSession {
public:
    virtual bool ending() const = 0;
    virtual bool isMainForm(const TForm& form) const = 0;
    virtual void endProgram() = 0;
    virtual void reportFault(const char* what) = 0;

protected:
    ~FormSession() = default;
};

// The session, or null.
FormSession* formSession();
void setFormSession(FormSession* session);
