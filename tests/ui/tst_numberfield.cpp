// The number field of question 11 in the real quiz window: an entry out of
// range stops the Next click, a corrected one is scored.

#include "common/QuizDriver.h"
#include "common/BoxAnswerer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using QuizDriver::panelText;

} // namespace

// Both tests leave the field while it holds an entry it refuses. The click that takes the focus
// away must then have no effect, and the focus must return to the field.
class tst_NumberField : public QObject {
    Q_OBJECT

private slots:
    void outOfRangeStopsNextUntilCorrected();
    void outOfRangeStopsClickOnRadioItem();
};

void tst_NumberField::outOfRangeStopsNextUntilCorrected()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    QVERIFY(window.showActive());
    QuizDriver::advanceTo(form, 11);
    QCOMPARE(panelText(form, 0), "Question 11 of 50");
    QCOMPARE(panelText(form, 1), "Score: 0");

    QTest::mouseClick(form.RadioGroup1->ItemButton(0), Qt::LeftButton);
    QVERIFY(form.opf1->isEnabled());
    // The field takes the 7 without complaint while it is being edited; the range is checked only
    // when the focus is about to leave.
    QuizDriver::setField(form.opf1, "7");
    QCOMPARE(form.opf1->text(), QStringLiteral("7"));

    // Created before the click so that it is already in place when the message box opens.
    BoxAnswerer answerer;
    QTest::mouseClick(form.btnthree, Qt::LeftButton);
    // The box, and the return of the focus below, may come after the click has returned, so these
    // checks wait for them.
    QTRY_COMPARE(answerer.texts(), QStringList { "Value is not within required range" });
    QCOMPARE(panelText(form, 0), "Question 11 of 50");
    QCOMPARE(panelText(form, 1), "Score: 0");
    QTRY_VERIFY(form.opf1->hasFocus());
    QCOMPARE(form.opf1->text(), QStringLiteral("7"));

    QuizDriver::setField(form.opf1, "4");
    QTest::mouseClick(form.btnthree, Qt::LeftButton);
    QCOMPARE(panelText(form, 0), "Question 12 of 50");
    // 3 points for the Yes and 4 for the days. Had the refused 7 been counted, the score would be
    // 10.
    QCOMPARE(panelText(form, 1), "Score: 7");
    QVERIFY(answerer.noFurtherBox());
    QCOMPARE(answerer.texts().size(), 1);
}

void tst_NumberField::outOfRangeStopsClickOnRadioItem()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    QVERIFY(window.showActive());
    QuizDriver::advanceTo(form, 11);
    QTest::mouseClick(form.RadioGroup1->ItemButton(0), Qt::LeftButton);
    // A lone minus sign is no number at all, so the message differs from the one for a number out
    // of range.
    QuizDriver::setField(form.opf1, "-");

    BoxAnswerer answerer;
    // Choosing No would lock the field with the bad entry still in it, so the click must be
    // dropped.
    QTest::mouseClick(form.RadioGroup1->ItemButton(1), Qt::LeftButton);
    QTRY_COMPARE(answerer.texts(), QStringList { "Value is not valid for this field type" });
    // The lost click selected nothing, so the field stays unlocked.
    QCOMPARE(form.RadioGroup1->ItemIndex(), 0);
    QVERIFY(form.opf1->isEnabled());
    QTRY_VERIFY(form.opf1->hasFocus());
}

QTEST_MAIN(tst_NumberField)
#include "tst_numberfield.moc"
