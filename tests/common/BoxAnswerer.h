#pragma once

// Answers the modal boxes a test brings up: a timer that runs inside each
// box's own event loop notes what the box showed and presses its OK (or
// closes a box that has none). The one answerer for every test.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

class BoxAnswerer {
public:
    struct Seen {
        QString title;
        QString text; // a message box's text, or another box's labels joined
        QMessageBox::Icon icon;
        QStringList buttons;
        bool centredOnScreen;
        QFont font;
    };

    BoxAnswerer()
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { answerOpenBox(); });
        m_poll.start(5); // often enough for a person, and no busy loop
    }

    const QList<Seen>& seen() const { return m_seen; }

    QStringList texts() const
    {
        QStringList texts;
        for (const Seen& box : m_seen)
            texts << box.text;
        return texts;
    }

    // Answers the modal box on display now, if there is one: true if there was.
    bool answerOpenBox()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || box == m_answering)
            return false;
        m_answering = box;
        m_seen << describe(*box);
        if (QAbstractButton* ok = okButton(*box))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->close();
        return true;
    }

    // True when no box beyond the count seen so far comes up while the event
    // loop runs for a while: a box is posted to come after the event that
    // causes it, maybe a few turns of the loop later.
    bool noFurtherBox(int waitMs = 100) const
    {
        const qsizetype count = m_seen.size();
        return !QTest::qWaitFor([&] { return m_seen.size() != count; }, waitMs);
    }

private:
    static Seen describe(QWidget& box)
    {
        Seen seen { box.windowTitle(), {}, QMessageBox::NoIcon, {}, false, box.font() };
        if (auto* message = qobject_cast<QMessageBox*>(&box)) {
            seen.text = message->text();
            seen.icon = message->icon();
        } else {
            QStringList labels;
            for (QLabel* label : box.findChildren<QLabel*>())
                labels << label->text();
            seen.text = labels.join(u" / ");
        }
        for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
            if (button->isVisible())
                seen.buttons << button->text().remove(u'&');
        }
        const QPoint offset = box.frameGeometry().center() - box.screen()->geometry().center();
        seen.centredOnScreen = offset.manhattanLength() <= 4;
        return seen;
    }

    static QAbstractButton* okButton(QWidget& box)
    {
        for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text().remove(u'&') == u"OK")
                return button;
        }
        return nullptr;
    }

    QTimer m_poll;
    QList<Seen> m_seen;
    QPointer<QWidget> m_answering; // a box is answered once; the next may reuse its address
};
