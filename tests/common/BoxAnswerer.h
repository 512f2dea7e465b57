#pragma once

// Answers the message boxes a test brings up: a timer that runs inside each
// box's own event loop notes what the box showed and presses its OK.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Answers every message box that comes up, noting what it showed.
class BoxAnswerer {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        bool centredOnScreen;
    };

    BoxAnswerer()
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { answer(); });
        m_poll.start(0);
    }

    const QList<Seen>& seen() const { return m_seen; }

    QStringList texts() const
    {
        QStringList texts;
        for (const Seen& box : m_seen)
            texts << box.text;
        return texts;
    }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_answering)
            return;
        m_answering = box;
        Seen seen { box->windowTitle(), box->text(), box->icon(), {}, false };
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text().remove(u'&');
        const QPoint offset = box->frameGeometry().center() - box->screen()->geometry().center();
        seen.centredOnScreen = offset.manhattanLength() <= 4;
        m_seen << seen;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QTimer m_poll;
    QList<Seen> m_seen;
    QPointer<QMessageBox> m_answering; // a box is answered once; the next may reuse its address
};
