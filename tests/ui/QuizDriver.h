#pragma once

// Plays the quiz window as a person would: every answer is a real mouse
// click on a visible control.

#include "ui/Main.h"

#include <QRadioButton>
#include <QTest>

namespace QuizDriver {

// The quiz window, shown as the program shows it, so that every control has
// been laid out.
struct ShownWindow {
    TFrmMain form { nullptr };
    ShownWindow()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("quiz window never showed");
    }
};

inline void click(QWidget* widget)
{
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + " is not visible"));
    QTest::mouseClick(widget, Qt::LeftButton);
}

inline void selectItem(TRadioGroup* group, int index)
{
    QVERIFY(group->Enabled());
    click(group->ItemButton(index));
}

inline void setField(TOvcPictureField* field, const QString& text)
{
    QVERIFY(field->isEnabled());
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
}

// Passes the question on display without earning anything: No where the page
// offers it, otherwise Next with the page left as it came.
inline void pass(TFrmMain& form)
{
    click(form.btnTwo->isVisible() ? static_cast<QWidget*>(form.btnTwo) : form.btnthree);
}

inline void advanceTo(TFrmMain& form, int questionNo)
{
    while (form.questionNo() < questionNo) {
        const int before = form.questionNo();
        pass(form);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE_GT(form.questionNo(), before);
    }
}

inline QString panelText(TFrmMain& form, int panel)
{
    return QString::fromStdString(form.StatusBar1->Panel(panel).Text());
}

} // namespace QuizDriver
