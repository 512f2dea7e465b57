#pragma once

// Whether a text fits whole in the room a control gives it, measured in the
// control's own font. At a scale ratio above 1 the text is measured as Qt
// draws it on a desktop above 96 dpi: in the font at its pixel size times the
// ratio (where hinting can make it a little wider than the plain ratio),
// against the room scaled alike.

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace TextFit {

// The room a check box or radio item leaves beside its mark, or a push
// button inside its frame.
inline QRect contentsRoom(const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button);
}

// Empty when text, laid out with flags, fits room; otherwise what it needs
// and what it has.
inline QString problem(const QWidget& control, const QRect& room, const QString& text, int flags, qreal ratio = 1)
{
    QFont font = control.font();
    if (ratio != 1)
        font.setPointSizeF(font.pixelSize() * ratio * 72.0 / 96.0);
    const QRectF scaledRoom(0, 0, room.width() * ratio, room.height() * ratio);
    const QRectF needed = QFontMetricsF(font).boundingRect(scaledRoom, flags, text);
    if (needed.width() <= scaledRoom.width() && needed.height() <= scaledRoom.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
        .arg(control.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(scaledRoom.width())
        .arg(scaledRoom.height());
}

} // namespace TextFit
