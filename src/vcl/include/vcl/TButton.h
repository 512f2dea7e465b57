#pragma once

// A push button on a QPushButton. OnClick runs once per click, whether by
// mouse or keyboard. No button is ever a default or cancel button, yet Enter
// clicks the focused button, as Space does, which Qt does only in dialogs.
// A left press first moves the focus there (moveFocus, see TControl) and is
// dropped when the focused control keeps it; other mouse buttons do nothing.

#include "TControl.h"

#include <QPushButton>

class TButton : public QPushButton, public TControl {
public:
    explicit TButton(QWidget* parent);

    String Caption() const;
    void SetCaption(const String& text);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
