#pragma once

// Whether a text fits whole in the room a control gives it, measured in the
// control's own font: the one rule of the fit tests. At a scale ratio above 1
// the text is measured as Qt draws it on a desktop above 96 dpi: in the font
// at its pixel size times the ratio (where hinting can make it a little wider
// than the plain ratio), against the room scaled alike.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace TextFit {

// The room a check box or radio item leaves beside its mark.
inline QRect besideMark(const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button);
}

// The room a control gives its text: a push button's caption keeps the
// style's margin clear on either side, a check box's or radio item's takes
// what its mark leaves, and a label's (a status panel's too) keeps its
// indent clear on either side of its contents.
inline QRect room(const QWidget& control)
{
    if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return button->rect().adjusted(margin, 0, -margin, 0);
    }
    if (auto* box = qobject_cast<const QCheckBox*>(&control))
        return besideMark(*box, QStyle::SE_CheckBoxContents);
    if (auto* item = qobject_cast<const QRadioButton*>(&control))
        return besideMark(*item, QStyle::SE_RadioButtonContents);
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        const int indent = std::max(label->indent(), 0);
        return label->contentsRect().adjusted(indent, 0, -indent, 0);
    }
    return control.contentsRect();
}

// How the control lays its text out in that room.
inline int layout(const QWidget& control)
{
    if (qobject_cast<const QPushButton*>(&control))
        return Qt::AlignCenter;
    if (qobject_cast<const QAbstractButton*>(&control))
        return Qt::AlignLeft | Qt::AlignVCenter;
    auto* label = qobject_cast<const QLabel*>(&control);
    return Qt::AlignLeft | Qt::AlignTop | (label && label->wordWrap() ? Qt::TextWordWrap : 0);
}

// Empty when text, laid out with flags in control's font, fits room;
// otherwise what it needs and what it has.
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

// Whether text fits the room control gives it, laid out as control does.
inline QString problem(const QWidget& control, const QString& text, qreal ratio = 1)
{
    return problem(control, room(control), text, layout(control), ratio);
}

} // namespace TextFit
