#pragma once

#include <QProxyStyle>

// Qt's line edit draws its caret as a bar as wide as the style says, with no
// way to ask for a block; this style makes that bar zero wide, and the field
// paints both of its caret shapes itself.
class NoCaretStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
