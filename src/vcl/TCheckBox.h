#pragma once

// A check box on a QCheckBox: a caption and a Checked state. The program
// only reads Checked when it scores, so no click event is offered.

#include "TControl.h"

#include <QCheckBox>

class TCheckBox : public QCheckBox, public TControl {
public:
    explicit TCheckBox(QWidget* parent);

    String Caption() const;
    void SetCaption(const String& text);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool value) { setChecked(value); }
};
