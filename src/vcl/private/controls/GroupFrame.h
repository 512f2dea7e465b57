#pragma once

// The etched frame of a group box, drawn as a plain etched line: the
// toolkit's own style tints the inside of a group box, so the panels and
// opaque labels in it would stand out as lighter patches. The frame's top sits half a text line
// down, where a caption would run through it.

#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

inline void paintGroupFrame(QWidget& box)
{
    QPainter painter(&box);
    const int top = box.fontMetrics().height() / 2;
    qDrawShadeRect(&painter, 0, top, box.width(), box.height() - top, box.palette(), true, 1);
}
