// The quiz played through the window: clicks on the buttons, radio items and
// boxes, and what the status bar and the pages show in return.

#include "common/QuizDriver.h"

#include <QTest>

using namespace QuizDriver;

namespace {

// How a question is answered in a scripted run.
enum class Answer { Yes, No, MainOnly, MainAndBonus, DaysFour, AllBoxes, NothingTicked };

// Plays one answer on the question now showing. Yes and No press the two buttons of a plain page;
// the other answers set their inputs first and finish with btnthree. It does not check which page
// is open, so the caller must choose an answer that fits the question.
void give(TFrmMain& form, Answer answer)
{
    switch (answer) {
    case Answer::Yes: click(form.btnOne); break;
    case Answer::No: click(form.btnTwo); break;
    // The bonus group is not touched and stays at No, so only the main points count: question 14
    // adds 4 this way in the mixed run, against 8 with its bonus.
    case Answer::MainOnly:
        selectItem(form.rgone, 0);
        click(form.btnthree);
        break;
    case Answer::MainAndBonus:
        // The main part has to come first, because rgtwo stays locked until rgone is at Yes.
        selectItem(form.rgone, 0);
        selectItem(form.rgtwo, 0);
        click(form.btnthree);
        break;
    case Answer::DaysFour:
        // opf1 is locked until the main item is Yes, so the group is set before the text. On
        // question 11 this earns 3 points plus 4 for the days, 7 in all.
        selectItem(form.RadioGroup1, 0);
        setField(form.opf1, "4");
        click(form.btnthree);
        break;
    case Answer::AllBoxes:
        // A click toggles a box, so this relies on all three being clear when the question opens.
        click(form.cb1);
        click(form.cb2);
        click(form.cb3);
        click(form.btnthree);
        break;
    // Pressing Next with no box ticked is still an answer: the mixed run does it on question 23,
    // and the total stays at 63 while the quiz moves on.
    case Answer::NothingTicked: click(form.btnthree); break;
    }
}

} // namespace

// Every test builds its own QuizWindow, so it starts at question 1 with no points and shares no
// state with the others. A slot ending in _data fills the table for the slot of the same name,
// which Qt Test then runs once per row. Most expectations are read from the status bar: panel 0
// holds the question text, panel 1 the score.
class tst_FrmMain : public QObject {
    Q_OBJECT

private slots:
    void startsOnQuestionOne();
    void firstAnswer_data();
    void firstAnswer();
    void wholeRun_data();
    void wholeRun();
    void mixedRunStatusAfterEveryAnswer();
    void twoPartRules_data();
    void twoPartRules();
    void bonusLocksWithMainPart();
    void consecutiveTwoPartQuestionsStartFresh();
    void editBoxRule_data();
    void editBoxRule();
    void threePartRule_data();
    void threePartRule();
    void pagesAndButtonsFollowTheScript_data();
    void pagesAndButtonsFollowTheScript();
    void closeOnResultsPage();
};

void tst_FrmMain::startsOnQuestionOne()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    QCOMPARE(panelText(form, 0), "Question 1 of 50");
    QCOMPARE(panelText(form, 1), "Score: 0");
    QCOMPARE(form.Label1->Caption(), "Ever laughed at someone else's misfortune? 1 point");
    QCOMPARE(form.Notebook1->ActivePage(), "Default");
    QVERIFY(form.btnOne->isVisible());
    QVERIFY(form.btnTwo->isVisible());
    // A plain question is answered by btnOne or btnTwo alone, so btnthree must stay out of sight.
    QVERIFY(!form.btnthree->isVisible());
}

void tst_FrmMain::firstAnswer_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("scoreText");
    QTest::newRow("yes earns its point") << true << "Score: 1";
    QTest::newRow("no earns nothing") << false << "Score: 0";
}

// Either button moves the quiz on to question 2 with the same caption; the score is the one thing
// that differs between the two rows.
void tst_FrmMain::firstAnswer()
{
    QFETCH(bool, yes);
    QFETCH(QString, scoreText);
    QuizWindow window;
    click(yes ? window.form.btnOne : window.form.btnTwo);
    QCOMPARE(panelText(window.form, 0), "Question 2 of 50");
    QCOMPARE(panelText(window.form, 1), scoreText);
    QCOMPARE(window.form.Label1->Caption(), "Ever laughed at a physically or mentally handicapped person? 2 points");
}

void tst_FrmMain::wholeRun_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("finalScore");
    // The total over all 50 questions with each bonus taken. The keyboard playthrough expects the
    // same 310, so a change to the points of any question has to be made in both tests.
    QTest::newRow("every answer yes, every bonus, every box, 4 days") << true << "Score: 310";
    QTest::newRow("every answer no") << false << "Score: 0";
}

void tst_FrmMain::wholeRun()
{
    QFETCH(bool, yes);
    QFETCH(QString, finalScore);
    QuizWindow window;
    TFrmMain& form = window.form;
    // questionNo goes to 51 once question 50 is answered, which ends the loop on the results page.
    while (form.questionNo() <= 50) {
        const int before = form.questionNo();
        if (yes)
            QuizDriver::answerForEveryPoint(form);
        else
            pass(form);
        // This also keeps the loop finite: if an answer fails to move the quiz on, QCOMPARE leaves
        // the function instead of trying the same question forever.
        QCOMPARE(form.questionNo(), before + 1);
    }
    QCOMPARE(form.Notebook1->ActivePage(), "LastPage");
    QCOMPARE(panelText(form, 1), finalScore);
}

// A run mixing every kind of answer. The expected totals are worked out by
// hand from the question texts, not from the program's tables.
void tst_FrmMain::mixedRunStatusAfterEveryAnswer()
{
    using enum Answer;
    // scoreAfter is the running total and not the points of the one question: question 9 goes from
    // 12 to 20, so its Yes is worth 8. Changing the points of one question therefore shifts every
    // later total that includes them.
    struct Step {
        Answer answer;
        int scoreAfter;
    };
    // Row order is question order. The array size is fixed at 50: an extra row would not compile,
    // but a row left out would shift the later ones and fill the last place with the zero values,
    // Yes and 0.
    const Step run[50] {
        { Yes, 1 }, { No, 1 }, { Yes, 2 }, { Yes, 4 }, { No, 4 },            // 1-5
        { Yes, 7 }, { MainAndBonus, 12 }, { No, 12 }, { Yes, 20 }, { No, 20 }, // 6-10
        { DaysFour, 27 }, { Yes, 31 }, { Yes, 35 }, { MainOnly, 39 }, { No, 39 }, // 11-15
        { No, 39 }, { Yes, 51 }, { No, 51 }, { No, 51 }, { Yes, 61 },         // 16-20
        { No, 61 }, { Yes, 63 }, { NothingTicked, 63 }, { Yes, 69 }, { No, 69 }, // 21-25
        { No, 69 }, { No, 69 }, { No, 69 }, { MainAndBonus, 75 }, { MainOnly, 81 }, // 26-30
        { Yes, 85 }, { No, 85 }, { Yes, 89 }, { No, 89 }, { No, 89 },         // 31-35
        { No, 89 }, { Yes, 95 }, { No, 95 }, { No, 95 }, { No, 95 },          // 36-40
        { Yes, 101 }, { No, 101 }, { No, 101 }, { Yes, 104 }, { No, 104 },    // 41-45
        { AllBoxes, 108 }, { No, 108 }, { No, 108 }, { No, 108 }, { MainAndBonus, 123 }, // 46-50
    };
    QuizWindow window;
    TFrmMain& form = window.form;
    for (int question = 1; question <= 50; ++question) {
        const Step& step = run[question - 1];
        give(form, step.answer);
        // A check that fails inside a helper returns from that helper only, so the loop has to ask
        // for the failure and stop here; otherwise the later steps would add misleading errors.
        if (QTest::currentTestFailed())
            return;
        // The panel already names the question that comes next: after answering question 1 it
        // reads "Question 2 of 50". After question 50 there is no next one, and the text changes.
        const QString expectedQuestion = question < 50 ? QString("Question %1 of 50").arg(question + 1) : "Test complete";
        QCOMPARE(panelText(form, 0), expectedQuestion);
        QCOMPARE(panelText(form, 1), QString("Score: %1").arg(step.scoreAfter));
    }
}

void tst_FrmMain::twoPartRules_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("mainYes");
    QTest::addColumn<bool>("bonusYes");
    QTest::addColumn<bool>("mainBackToNo");
    // Compared with the whole score, which works because advanceTo is expected to reach the
    // question without earning anything.
    QTest::addColumn<int>("points");
    QTest::newRow("7: yes and bonus yes") << 7 << true << true << false << 5;
    QTest::newRow("7: yes, bonus left at no") << 7 << true << false << false << 4;
    QTest::newRow("7: no") << 7 << false << false << false << 0;
    // The bonus is chosen while it is unlocked and then locked again by the main part. Its Yes
    // must not count on its own, so the result is 0 and not the 1 point that separates 5 from 4 in
    // the rows above.
    QTest::newRow("7: both yes, then main back to no") << 7 << true << true << true << 0;
    QTest::newRow("14: yes and bonus yes") << 14 << true << true << false << 8;
    QTest::newRow("50: yes and bonus yes") << 50 << true << true << false << 15;
}

void tst_FrmMain::twoPartRules()
{
    QFETCH(int, question);
    QFETCH(bool, mainYes);
    QFETCH(bool, bonusYes);
    QFETCH(bool, mainBackToNo);
    QFETCH(int, points);
    QuizWindow window;
    TFrmMain& form = window.form;
    advanceTo(form, question);
    QCOMPARE(form.Notebook1->ActivePage(), "TwoPart");
    // Both groups start at No, so a false flag needs no click. The main part goes before the bonus
    // because it unlocks it.
    if (mainYes)
        selectItem(form.rgone, 0);
    if (bonusYes)
        selectItem(form.rgtwo, 0);
    if (mainBackToNo) {
        selectItem(form.rgone, 1);
        // Locking leaves the old choice in place, so ItemIndex alone does not tell whether the
        // bonus counts; the score below must come out as 0 all the same.
        QCOMPARE(form.rgtwo->ItemIndex(), 0); // still shows Yes ...
        QVERIFY(!form.rgtwo->isEnabled());    // ... greyed
        QVERIFY(!form.Label3->isEnabled());
    }
    click(form.btnthree);
    QCOMPARE(panelText(form, 1), QString("Score: %1").arg(points));
}

// Follows the lock through a full round, from locked on arrival to unlocked by Yes and locked
// again by No, with the label changing state together with the group.
void tst_FrmMain::bonusLocksWithMainPart()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    advanceTo(form, 7);
    QVERIFY(!form.rgtwo->Enabled());
    QVERIFY(!form.Label3->Enabled());
    selectItem(form.rgone, 0);
    QVERIFY(form.rgtwo->Enabled());
    QVERIFY(form.Label3->Enabled());
    selectItem(form.rgone, 1);
    QVERIFY(!form.rgtwo->Enabled());
    QVERIFY(!form.Label3->Enabled());
}

// Questions 29 and 30 use the same controls one after the other, so the Yes choices made for 29
// would show up in 30 unless the form puts both groups back to No and locks the bonus again.
void tst_FrmMain::consecutiveTwoPartQuestionsStartFresh()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    advanceTo(form, 29);
    selectItem(form.rgone, 0);
    selectItem(form.rgtwo, 0);
    click(form.btnthree);
    QCOMPARE(panelText(form, 0), "Question 30 of 50");
    QCOMPARE(form.Label2->Caption(), "Ever engage in anal sex? 6 points");
    QCOMPARE(form.rgone->ItemIndex(), 1);
    QCOMPARE(form.rgtwo->ItemIndex(), 1);
    QVERIFY(!form.rgtwo->Enabled());
    QVERIFY(!form.Label3->Enabled());
}

void tst_FrmMain::editBoxRule_data()
{
    QTest::addColumn<bool>("yes");
    // A null QString and an empty one mean different things here: QString() skips the field, while
    // "" is non-null and really empties it.
    QTest::addColumn<QString>("fieldText"); // null: field left untouched
    QTest::addColumn<int>("points");
    QTest::newRow("no, field untouched") << false << QString() << 0;
    // With Yes the score is 3 plus the number in the field, so the 0 it starts with gives 3, 2
    // days give 5 and 4 days give 7. An emptied field counts as 0.
    QTest::newRow("yes, field left at 0") << true << QString() << 3;
    QTest::newRow("yes with 4 days") << true << "4" << 7;
    QTest::newRow("yes with 2 days") << true << "2" << 5;
    QTest::newRow("yes, field emptied") << true << "" << 3;
    QTest::newRow("yes with 4, then main back to no") << false << "4" << 0;
}

void tst_FrmMain::editBoxRule()
{
    QFETCH(bool, yes);
    QFETCH(QString, fieldText);
    QFETCH(int, points);
    QuizWindow window;
    TFrmMain& form = window.form;
    advanceTo(form, 11);
    QCOMPARE(form.Notebook1->ActivePage(), "EditBox");
    QCOMPARE(form.opf1->text(), "0");
    QVERIFY(!form.opf1->Enabled());
    // The field accepts input only while the main item is Yes, so Yes is chosen before typing even
    // in the row that ends at No.
    if (!fieldText.isNull()) {
        selectItem(form.RadioGroup1, 0);
        setField(form.opf1, fieldText);
    }
    // Sets the final main answer after the typing. In the last row this turns Yes back to No with
    // "4" already entered, and the days must then earn nothing.
    selectItem(form.RadioGroup1, yes ? 0 : 1);
    if (!yes) {
        QVERIFY(!form.opf1->Enabled());
        QVERIFY(!form.Label5->Enabled());
    }
    click(form.btnthree);
    QCOMPARE(panelText(form, 0), "Question 12 of 50");
    QCOMPARE(panelText(form, 1), QString("Score: %1").arg(points));
}

void tst_FrmMain::threePartRule_data()
{
    QTest::addColumn<bool>("eyeball");
    QTest::addColumn<bool>("toes");
    QTest::addColumn<bool>("ears");
    QTest::addColumn<int>("points");
    QTest::newRow("nothing ticked") << false << false << false << 0;
    QTest::newRow("toes only") << false << true << false << 2;
    // The ticked boxes add up: these two give 2 together and the toes give 2 alone, so all three
    // give 4.
    QTest::newRow("eyeball and ears") << true << false << true << 2;
    QTest::newRow("all three") << true << true << true << 4;
}

void tst_FrmMain::threePartRule()
{
    QFETCH(bool, eyeball);
    QFETCH(bool, toes);
    QFETCH(bool, ears);
    QFETCH(int, points);
    QuizWindow window;
    TFrmMain& form = window.form;
    advanceTo(form, 46);
    QCOMPARE(form.Label6->Caption(), "Ever licked or have someone lick:");
    if (eyeball)
        click(form.cb1);
    if (toes)
        click(form.cb2);
    if (ears)
        click(form.cb3);
    click(form.btnthree);
    QCOMPARE(panelText(form, 1), QString("Score: %1").arg(points));
}

// The rows are picked around the changes of page: into each special page and back to a plain one,
// where a button or page left over from the question before would show. Question 51 stands for the
// results page.
void tst_FrmMain::pagesAndButtonsFollowTheScript_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("labelText");
    QTest::newRow("plain question after plain") << 6 << "Default" << "Ever fall down because you drank too much? 3 points";
    QTest::newRow("first two-part") << 7 << "TwoPart" << "Ever drink enough to throw up? 4 points";
    QTest::newRow("plain after two-part") << 8 << "Default" << "Ever wake up and not remember what you did the night before? 5 points";
    QTest::newRow("days question") << 11 << "EditBox" << "Do you drink regularly, at least 3 times a week? 3 points";
    QTest::newRow("plain after days") << 12 << "Default" << "Ever fall asleep/pass out in a bar? 4 points";
    QTest::newRow("boxes question") << 46 << "ThreePart" << "Ever licked or have someone lick:";
    QTest::newRow("plain after boxes") << 47 << "Default" << "Ever have sex with a relative? 5 points";
    QTest::newRow("results") << 51 << "LastPage" << "0-20 A life with the church is too corrupt for you.";
}

void tst_FrmMain::pagesAndButtonsFollowTheScript()
{
    QFETCH(int, question);
    QFETCH(QString, page);
    QFETCH(QString, labelText);
    QuizWindow window;
    TFrmMain& form = window.form;
    advanceTo(form, question);
    QCOMPARE(QString::fromStdString(form.Notebook1->ActivePage()), page);
    const bool yesNo = page == "Default";
    QCOMPARE(form.btnOne->isVisible(), yesNo);
    QCOMPARE(form.btnTwo->isVisible(), yesNo);
    QCOMPARE(form.btnthree->isVisible(), !yesNo);
    // The caption is checked on plain pages too, where the button is hidden: it must read "Next"
    // there and change only on the results page.
    QCOMPARE(QString::fromStdString(form.btnthree->Caption()), page == "LastPage" ? "Close" : "Next");
    // Names the label that carries the main text of each page. A page missing from this map makes
    // at() throw, so a new page needs an entry here.
    const std::map<QString, TLabel*> mainLabel {
        { "Default", form.Label1 }, { "TwoPart", form.Label2 }, { "EditBox", form.Label4 },
        { "ThreePart", form.Label6 }, { "LastPage", form.Label7 },
    };
    QCOMPARE(QString::fromStdString(mainLabel.at(page)->Caption()), labelText);
    QVERIFY(mainLabel.at(page)->isVisible());
}

void tst_FrmMain::closeOnResultsPage()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    // One point is earned first so that the score checked after closing differs from the starting
    // value of 0.
    click(form.btnOne);
    advanceTo(form, 51);
    QCOMPARE(form.btnthree->Caption(), "Close");
    click(form.btnthree);
    QVERIFY(!form.isVisible());
    // On the results page the button only closes the window: it must neither count as another
    // answer nor reset the score.
    QCOMPARE(form.questionNo(), 51);
    QCOMPARE(form.score(), 1);
    QCOMPARE(panelText(form, 1), "Score: 1");
}

// The class is defined in this source file, so the moc output has to be included after it; without
// that include the code behind Q_OBJECT would be missing at link time.
QTEST_MAIN(tst_FrmMain)
#include "tst_frmmain.moc"
