#pragma once

// Plays the quiz window as a person would: every answer is a real mouse
// click on a visible control, or a real key to whatever has the focus.

#include "common/WindowInput.h"
#include "ui/Main.h"

#include <QApplication>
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

// The quiz window shown and active, for tests of the keyboard and focus.
struct QuizWindow {
    TFrmMain form { nullptr };

    bool showActive() { return WindowInput::showActive(form); }

    // A key as the window system delivers it, to whatever has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        WindowInput::key(form, key, modifiers);
    }

    void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
    }

    void advanceTo(int question) { QuizDriver::advanceTo(form, question); }

    QString status(int panel) { return QuizDriver::panelText(form, panel); }
};
