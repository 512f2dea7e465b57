#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

class QLineEdit;

// The entry field's caret, which the field draws itself, as Qt's line edit
// has only a bar: in insert mode a thin bar on the caret line, in overtype
// mode a block over the character after the caret (or where the next one
// would go), that character drawn in the window colour so it stays readable.
// It blinks at the desktop's rate while the field has the focus.
class FieldCaret : public QObject {
public:
    // Takes over the caret of field, which must outlive it.
    explicit FieldCaret(QLineEdit& field);

    // Shows the caret at once and starts the blink over, as after a key.
    void restart();
    void stop();

    // Draws the caret over the painted field; around is the field's own
    // caret rectangle (QLineEdit::cursorRect).
    void paint(const QRect& around, bool insertMode);

private:
    QRect shape(const QRect& around, bool insertMode) const;

    QLineEdit& m_field;
    QTimer m_blink;
    bool m_on = false;
    int m_barWidth = 1;
};
