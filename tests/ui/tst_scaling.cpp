// Every text of the quiz window still fits its control when the desktop runs
// at 120 or 144 dpi. Qt then scales the window by dpi / 96 and draws each
// font at its pixel size times that ratio, where hinting can make a text a
// little wider than the plain ratio; so each text is measured in a font of
// the scaled size against its control's scaled room. The quiz is played
// through by its own buttons, one page after the other.

#include "common/QuizDriver.h"
#include "common/TextFit.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void everyTextFits_data();
    void everyTextFits();

private:
    bool checkFits(const QWidget& control, const QRect& room, const QString& text, int flags);
    bool checkFits(const QWidget& control, const QString& text);
    void checkPage(TFrmMain& form);
    qreal m_ratio = 1;
    QStringList m_failures;
};

void TestScaling::everyTextFits_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("96 dpi, unscaled") << 96;
    QTest::newRow("120 dpi") << 120;
    QTest::newRow("144 dpi") << 144;
}

bool TestScaling::checkFits(const QWidget& control, const QRect& room, const QString& text, int flags)
{
    const QString problem = TextFit::problem(control, room, text, flags, m_ratio);
    if (!problem.isEmpty())
        m_failures << problem;
    return problem.isEmpty();
}

bool TestScaling::checkFits(const QWidget& control, const QString& text)
{
    return checkFits(control, TextFit::room(control), text, TextFit::layout(control));
}

void TestScaling::checkPage(TFrmMain& form)
{
    for (TLabel* label : { form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Label6 }) {
        if (label->isVisible())
            checkFits(*label, label->text());
    }
    for (TCheckBox* box : { form.cb1, form.cb2, form.cb3 }) {
        if (box->isVisible())
            checkFits(*box, box->text());
    }
    for (TButton* button : { form.btnOne, form.btnTwo, form.btnthree }) {
        if (button->isVisible())
            checkFits(*button, button->text());
    }
    for (int i = 0; i < form.StatusBar1->PanelCount(); ++i) {
        const QLabel& panel = *form.StatusBar1->Panel(i).Handle();
        checkFits(panel, panel.text());
    }
    // The band texts stack down the results page and all have to fit on it.
    if (form.Panel8->isVisible()) {
        QString bands;
        for (TLabel* label : QuizDriver::bandLabels(form))
            bands += label->text() + QLatin1Char('\n');
        bands.chop(1);
        checkFits(*form.Label7, TextFit::room(*form.Panel8), bands, TextFit::layout(*form.Label7));
    }
}

void TestScaling::everyTextFits()
{
    QFETCH(int, dpi);
    m_ratio = dpi / 96.0;
    m_failures.clear();
    QuizWindow window;
    TFrmMain& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (int step = 1; step <= 51; ++step) {
        QCOMPARE(form.questionNo(), step);
        checkPage(form);
        if (step == 51)
            break;
        QuizDriver::pass(form);
    }
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
