#include "vcl/ErrorBox.h"

#include "PlatformQuirks.h"
#include "private/windowsystem/CentreGravity.h"
#include "private/windowsystem/FrameExtents.h"
#include "private/windowsystem/WindowPlacement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <optional>

// Orca 43's braille shows, left of the focused OK button of an error box,
// the box's title and what labels each container of the button, not the
// box's text; and it speaks no filler. So the box's buttons sit, to
// assistive technology, in a filler labelled by a hidden label holding the
// box's text: a braille user pans left from OK to read it, and what is
// spoken stays as it was. Where the reader cannot pan left of the focused
// button, the OK button is described by the box's text too
// (VORLANCE_OK_TELLS_THE_ERROR, cmake/PlatformQuirks.cmake).

namespace {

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

// A message box centred on the primary screen, not over its owner as Qt
// puts a box with a parent. Its size is known only once the box has laid
// itself out for showing, which is before it is mapped: it takes its place
// then. The frame the window manager will put round it is asked for as the
// box is made and, a box being shown at once, waited for before the map
// (frameExtentsAnswered, as for a form): openbox shifts a window of centre
// gravity by half the difference of its frame's bottom and top, not their
// sum, so that a box placed by its centre would come up 10 pixels low there.
// Untold by then (KWin tells the frame only as it frames the window; without
// a window manager nothing answers), the box is placed by its centre, for
// the window manager to centre the frame.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(QWidget* owner, const QString& caption, const QString& text)
        : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner)
    {
        // Asked as a window fixed in size, which the box is once shown: the
        // window manager's answer depends on that (a resize handle or none),
        // and Qt fixes the box's own size only as it shows it.
        setFixedSize(sizeHint());
        askFrameExtents(*this);
    }

    void setVisible(bool visible) override
    {
        if (!visible || isVisible()) {
            QMessageBox::setVisible(visible);
            return;
        }
        m_frame = frameExtentsAnswered(*this);
        if (m_frame)
            QMessageBox::setVisible(true);
        else
            mapPlacedByCentre(*this, [this] { QMessageBox::setVisible(true); });
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // sizes the box, and puts it over its owner
        if (event->spontaneous())
            return;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const ScreenArea area { screen->geometry(), screen->devicePixelRatio() };
            setGeometry(centredOnScreen(area, size(), m_frame.value_or(QMargins())));
        }
    }

private:
    std::optional<QMargins> m_frame; // as the window manager told it before the map
};

} // namespace

void showErrorBox(QWidget* owner, const QString& caption, const QString& text)
{
    CentredMessageBox box(owner, caption, text);
    ErrorBoxCaption::addTo(box);
    box.exec();
}
