#pragma once

// The quiz window as the window tests drive it: shown and active, answered
// with real mouse clicks and keys, and its focus read back by name.

#include "ui/Main.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

struct QuizWindow {
    TFrmMain form { nullptr };

    bool showActive()
    {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    // A key as the window system delivers it, to whatever has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }

    void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
    }

    // Answers No, or Next with the page as it stands, until question is up.
    void advanceTo(int question)
    {
        while (form.questionNo() < question)
            click(form.btnTwo->isVisible() ? static_cast<QWidget*>(form.btnTwo) : form.btnthree);
    }

    QString status(int panel) { return QString::fromStdString(form.StatusBar1->Panel(panel).Text()); }
};

// The focused widget by name, a radio item as group:item, or "none".
inline QString focusName()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("none");
    if (auto* item = qobject_cast<QRadioButton*>(focused))
        return item->parentWidget()->objectName() + ':' + item->text();
    return focused->objectName();
}
