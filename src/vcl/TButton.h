#pragma once

// A push button on a QPushButton. OnClick runs once per click, whether by
// mouse or keyboard. No button is ever a default or cancel button.

#include "TControl.h"

#include <QPushButton>

class TButton : public QPushButton, public TControl {
public:
    explicit TButton(QWidget* parent);

    String Caption() const;
    void SetCaption(const String& text);

    TNotifyEvent OnClick;
};
