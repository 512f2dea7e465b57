#pragma once

// A check box on a QCheckBox: a caption and a Checked state. The program
// only reads Checked when it scores, so no click event is offered. Space
// toggles the focused box; a left press first moves the focus there
// (moveFocus, see TControl) and is dropped, leaving the box as it was, when the focused
// control keeps it.

#include "TControl.h"

#include <QCheckBox>

class TCheckBox : public QCheckBox, public TControl {
public:
    explicit TCheckBox(QWidget* parent);

    String Caption() const;
    void SetCaption(const String& text);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool value) { setChecked(value); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
