#pragma once

// Plays the quiz window as a person does, for every test and the answering
// benchmark: every answer is a real mouse click on a visible control, or a
// real key to whatever has the focus.

#include "common/WindowInput.h"
#include "ui/Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <array>

namespace QuizDriver {

// A left click where a person clicks the control: on the mark of a check box
// or radio item, in the middle of anything else. A driver that meets a
// hidden control has lost its way, and the run stops there.
inline void click(QWidget* widget)
{
    if (!widget->isVisible())
        qFatal("%s is not visible", qPrintable(widget->objectName()));
    const bool marked = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    const QPoint where = marked ? QPoint(8, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, where);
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

// Answers the question on display for every point its page offers, each
// click followed by the repaint it causes.
inline void answerForEveryPoint(TFrmMain& form)
{
    const auto clickAndPaint = [](QWidget* widget) {
        click(widget);
        QCoreApplication::processEvents();
    };
    if (form.btnOne->isVisible())
        return clickAndPaint(form.btnOne);
    const String page = form.Notebook1->ActivePage();
    if (page == "TwoPart") {
        clickAndPaint(form.rgone->ItemButton(0));
        clickAndPaint(form.rgtwo->ItemButton(0));
    } else if (page == "EditBox") {
        clickAndPaint(form.RadioGroup1->ItemButton(0));
        clickAndPaint(form.opf1);
        QTest::keyClick(form.opf1, Qt::Key_End);
        QTest::keyClick(form.opf1, Qt::Key_Backspace);
        QTest::keyClick(form.opf1, '4');
    } else if (page == "ThreePart") {
        clickAndPaint(form.cb1);
        clickAndPaint(form.cb2);
        clickAndPaint(form.cb3);
    }
    clickAndPaint(form.btnthree);
}

// The results page's band labels, top to bottom.
inline std::array<TLabel*, 8> bandLabels(const TFrmMain& form)
{
    return { form.Label7, form.Label8, form.Label9, form.Label10,
             form.Label11, form.Label12, form.Label13, form.Label14 };
}

inline QString panelText(TFrmMain& form, int panel)
{
    return QString::fromStdString(form.StatusBar1->Panel(panel).Text());
}

} // namespace QuizDriver

// The quiz window, shown as the program shows it, so that every control has
// been laid out; showActive makes it the active window too, for the keyboard
// and focus.
struct QuizWindow {
    TFrmMain form { nullptr };

    QuizWindow()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("quiz window never showed");
    }

    bool showActive() { return WindowInput::showActive(form); }

    // A key as the window system delivers it, to whatever has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        WindowInput::key(form, key, modifiers);
    }

    void click(QWidget* widget) { QuizDriver::click(widget); }

    void advanceTo(int question) { QuizDriver::advanceTo(form, question); }

    QString status(int panel) { return QuizDriver::panelText(form, panel); }
};
