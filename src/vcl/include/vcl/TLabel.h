#pragma once

// A static text on a QLabel. It is opaque, painted in its parent's colour
// in every state (a disabled label's greyed text on its panel's colour, not
// on the palette's disabled one), and draws from its top-left corner. A
// label that is not docked to fill its parent takes the height of its
// (word-wrapped) text, and its aligned siblings move to make room; its width
// stays as set, as the program only has labels that fill their panel or
// stack in it.
// SetFocusControl names the control the label describes: that control's
// accessible name follows the label's caption, so a screen reader announces
// a nameless radio group or entry field by the label that asks for it.
// Without ampersands in captions there is no accelerator key to move the focus there. A label
// can also name a notebook page (TPage::SetAccessibleLabel).

#include "TControl.h"

#include <QLabel>

class TLabel : public QLabel, public TControl {
public:
    explicit TLabel(QWidget* parent);

    String Caption() const;
    void SetCaption(const String& text);

    void SetWordWrap(bool value);

    void SetFocusControl(TControl& control);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void BoundsChanged() override;

private:
    void fitHeightToText();
    bool fitsOneLine() const;

    // The text's height at the width it was last measured for; laying out a
    // wrapped text is the dear part, and aligning siblings asks again often.
    int m_measuredWidth = -1;
    int m_measuredHeight = 0;
};
