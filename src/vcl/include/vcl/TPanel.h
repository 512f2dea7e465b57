#pragma once

// A plain container on a QFrame that arranges its aligned children (see
// TControl::SetAlign). Its caption is drawn centred, under any child that
// covers it. Of the bevels only none, raised and lowered outer bevels exist.

#include "TControl.h"

#include <QFrame>

enum TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame, public TControl {
public:
    explicit TPanel(QWidget* parent);

    String Caption() const { return m_caption; }
    void SetCaption(const String& text);

    void SetBevelOuter(TPanelBevel value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    String m_caption;
};
