// Every text the window shows fits whole in its control, in the fonts the
// window really draws with: each question on its page, the box captions, the
// button captions, both status panels at their longest and all eight bands.

#include "common/QuizDriver.h"
#include "common/TextFit.h"

#include <QStyle>
#include <QTest>

using namespace QuizDriver;

namespace {

// The control's own text in the room it gives it.
QString fitProblem(const QLabel* label)
{
    return TextFit::problem(*label, label->text());
}

QString fitProblem(const QAbstractButton* button)
{
    return TextFit::problem(*button, button->text());
}

// Another text in a status panel's room.
QString fitProblem(const QLabel* panel, const QString& text)
{
    return TextFit::problem(*panel, text);
}

} // namespace

class tst_TextFit : public QObject {
    Q_OBJECT

private slots:
    void everyQuestionFitsItsPage();
    void captionsFitTheirButtons();
    void statusPanelsHoldTheirLongestTexts();
    void allBandsFitTheResultsPage();
};

void tst_TextFit::everyQuestionFitsItsPage()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    // Keys are the page names ActivePage gives, values the labels that carry text there. The
    // lookup uses at(), which throws on a name not listed, so a new question page needs an entry
    // here before the loop reaches it.
    const std::map<String, std::vector<TLabel*>> labelsOfPage {
        { "Default", { form.Label1 } },
        { "TwoPart", { form.Label2, form.Label3 } },
        { "EditBox", { form.Label4, form.Label5 } },
        { "ThreePart", { form.Label6 } },
    };
    // Stops after question 50, because number 51 is the results page, which has no entry in the
    // map.
    while (form.questionNo() <= 50) {
        for (TLabel* label : labelsOfPage.at(form.Notebook1->ActivePage())) {
            const QString problem = fitProblem(label);
            QVERIFY2(problem.isEmpty(), qPrintable(QString("question %1: %2").arg(form.questionNo()).arg(problem)));
        }
        if (form.Notebook1->ActivePage() == "ThreePart") {
            for (TCheckBox* box : { form.cb1, form.cb2, form.cb3 }) {
                const QString problem = fitProblem(box);
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
        }
        pass(form);
        // A failed check inside a helper only returns from that helper. Without this test a quiz
        // that no longer advances would keep the loop on the same question for ever.
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_TextFit::captionsFitTheirButtons()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    for (TRadioGroup* group : { form.rgone, form.rgtwo, form.RadioGroup1 }) {
        for (int item = 0; item < group->ItemCount(); ++item) {
            const QString problem = fitProblem(group->ItemButton(item));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
    for (TButton* button : { form.btnOne, form.btnTwo, form.btnthree })
        QVERIFY2(fitProblem(button).isEmpty(), qPrintable(fitProblem(button)));
    // The third button reads "Close" only on the results page, so the caption is set by hand here
    // instead of playing through fifty questions. It comes after the loop, which has measured the
    // button with the caption it starts with.
    form.btnthree->SetCaption("Close");
    QVERIFY2(fitProblem(form.btnthree).isEmpty(), qPrintable(fitProblem(form.btnthree)));
}

void tst_TextFit::statusPanelsHoldTheirLongestTexts()
{
    QuizWindow window;
    QLabel* question = window.form.StatusBar1->Panel(0).Handle();
    QLabel* score = window.form.StatusBar1->Panel(1).Handle();
    // The texts are measured against the panel's room without being set on it, so no question has
    // to be reached. The numbers have two digits, the most that 50 questions need.
    for (const QString text : { "Question 50 of 50", "Question 12 of 50", "Test complete" })
        QVERIFY2(fitProblem(question, text).isEmpty(), qPrintable(fitProblem(question, text)));
    // 310 is the highest score the quiz can reach.
    QVERIFY2(fitProblem(score, "Score: 310").isEmpty(), qPrintable(fitProblem(score, "Score: 310")));
}

void tst_TextFit::allBandsFitTheResultsPage()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    advanceTo(form, 51);
    // Running sum of the band heights, which is also where the next band must start. With heights
    // of 20 and 30 the bands must sit at 0, 20 and 50.
    int top = 0;
    for (TLabel* band : bandLabels(form)) {
        QVERIFY2(fitProblem(band).isEmpty(), qPrintable(fitProblem(band)));
        QCOMPARE(band->y(), top); // stacked: no gap, no overlap
        top += band->height();
    }
    // After the loop top is the height of the whole stack, and filling the panel exactly still
    // passes.
    QVERIFY2(top <= form.Panel8->height(), qPrintable(QString("bands take %1 of %2 pixels").arg(top).arg(form.Panel8->height())));
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
