#pragma once

#include "PlatformQuirks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

// Orca 43's braille shows, left of the focused OK button of an error box,
// the box's title and what labels each container of the button, not the
// box's text; and it speaks no filler. So the box's buttons sit, to
// assistive technology, in a filler labelled by a hidden label holding the
// box's text: a braille user pans left from OK to read it, and what is
// spoken stays as it was. Where the reader cannot pan left of the focused
// button, the OK button is described by the box's text too
// (VORLANCE_OK_TELLS_THE_ERROR, cmake/PlatformQuirks.cmake).

class ErrorBoxCaption : public QAccessibleWidget {
public:
    // Before the box is shown, which is when a screen reader first asks.
    static void addTo(QMessageBox& box)
    {
        auto* buttons = box.findChild<QDialogButtonBox*>();
        if (!buttons)
            return;
        auto* caption = new QLabel(box.text(), &box);
        caption->setTextFormat(Qt::PlainText);
        caption->hide();
        QAccessible::registerAccessibleInterface(new ErrorBoxCaption(*buttons, *caption));
#if VORLANCE_OK_TELLS_THE_ERROR
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->setAccessibleDescription(box.text());
#endif
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (m_caption && (match & QAccessible::Label))
            found.append({ QAccessible::queryAccessibleInterface(m_caption.data()), QAccessible::Label });
        return found;
    }

private:
    ErrorBoxCaption(QDialogButtonBox& buttons, QLabel& caption)
        : QAccessibleWidget(&buttons, QAccessible::Client) // a filler on the bus
        , m_caption(&caption)
    {
    }

    QPointer<QLabel> m_caption;
};
