#pragma once

// A framed container on a QGroupBox. Children are placed by their bounds,
// measured from the box's top-left corner. The program's boxes have no
// caption, so captions are left out.

#include "TControl.h"

#include <QGroupBox>

class TGroupBox : public QGroupBox, public TControl {
public:
    explicit TGroupBox(QWidget* parent)
        : QGroupBox(parent)
        , TControl(static_cast<QWidget&>(*this))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override;
};
