#pragma once

// Answers the quiz window's questions as a person does, by mouse clicks and
// keys on the real controls, each followed by the repaint it causes. The one
// player for the tests and the answering benchmark.

#include "ui/Main.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>

namespace QuizPlayer {

// A click on a control a person can see; a player that meets a hidden one
// has lost its way, and the run stops there.
inline void press(QWidget* widget)
{
    if (!widget->isVisible())
        qFatal("%s is not visible", qPrintable(widget->objectName()));
    QTest::mouseClick(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Answers the question on display for every point its page offers.
inline void answerForEveryPoint(TFrmMain& form)
{
    if (form.btnOne->isVisible())
        return press(form.btnOne);
    const String page = form.Notebook1->ActivePage();
    if (page == "TwoPart") {
        press(form.rgone->ItemButton(0));
        press(form.rgtwo->ItemButton(0));
    } else if (page == "EditBox") {
        press(form.RadioGroup1->ItemButton(0));
        press(form.opf1);
        QTest::keyClick(form.opf1, Qt::Key_End);
        QTest::keyClick(form.opf1, Qt::Key_Backspace);
        QTest::keyClick(form.opf1, '4');
    } else if (page == "ThreePart") {
        press(form.cb1);
        press(form.cb2);
        press(form.cb3);
    }
    press(form.btnthree);
}

} // namespace QuizPlayer
