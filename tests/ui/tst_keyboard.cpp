// The quiz window worked by keyboard: the tab cycle of every page, the arrow
// keys in the radio groups, Enter and Space on the buttons, the focus lost
// when its button goes, and a whole quiz answered without the mouse.

#include "common/QuizDriver.h"

// Focus drives all of these tests. Each one shows its window and makes it active before sending
// keys, then compares focusName with names such as "btnOne", "rgone:No" for an item in a group, or
// "none". What has the focus on arrival depends on whether the button that answered the question
// before is still visible.
class tst_Keyboard : public QObject {
    Q_OBJECT

private slots:
    void tabCycle_data();
    void tabCycle();
    void arrowKeysLockAndUnlock_data();
    void arrowKeysLockAndUnlock();
    void repeatedAnswers_data();
    void repeatedAnswers();
    void keyboardPlaythrough_data();
    void keyboardPlaythrough();
};

void tst_Keyboard::tabCycle_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("unlock");
    QTest::addColumn<bool>("forwards");
    // The list also sets how many Tabs are sent, one fewer than its entries: four entries mean a
    // starting focus and three Tabs.
    QTest::addColumn<QStringList>("visited"); // the focus at the start and after each Tab

    QTest::newRow("Default, first question") << 1 << false << true << QStringList { "btnOne", "btnTwo", "btnOne" };
    QTest::newRow("Default, first question, backwards")
        << 1 << false << false << QStringList { "btnOne", "btnTwo", "btnOne" };
    // Question 7 was answered with btnthree, which a plain page hides, so question 8 opens with no
    // focus and the first Tab lands on btnOne.
    QTest::newRow("Default after a two-part page")
        << 8 << false << true << QStringList { "none", "btnOne", "btnTwo", "btnOne" };
    // A radio group is a single stop, at its chosen item, and the locked rgtwo is passed over,
    // which leaves two stops in the cycle.
    QTest::newRow("TwoPart, bonus locked")
        << 7 << false << true << QStringList { "none", "rgone:No", "btnthree", "rgone:No" };
    QTest::newRow("TwoPart, bonus locked, backwards")
        << 7 << false << false << QStringList { "none", "btnthree", "rgone:No", "btnthree" };
    // Unlocking is done with a click on the Yes item, which takes the focus, so the list starts
    // there and not at "none".
    QTest::newRow("TwoPart, bonus unlocked")
        << 7 << true << true << QStringList { "rgone:Yes", "rgtwo:No", "btnthree", "rgone:Yes" };
    QTest::newRow("TwoPart, bonus unlocked, backwards")
        << 7 << true << false << QStringList { "rgone:Yes", "btnthree", "rgtwo:No", "rgone:Yes" };
    QTest::newRow("EditBox, field locked")
        << 11 << false << true << QStringList { "none", "RadioGroup1:No", "btnthree", "RadioGroup1:No" };
    QTest::newRow("EditBox, field unlocked")
        << 11 << true << true << QStringList { "RadioGroup1:Yes", "opf1", "btnthree", "RadioGroup1:Yes" };
    QTest::newRow("EditBox, field unlocked, backwards")
        << 11 << true << false << QStringList { "RadioGroup1:Yes", "btnthree", "opf1", "RadioGroup1:Yes" };
    QTest::newRow("ThreePart") << 46 << false << true << QStringList { "none", "cb1", "cb2", "cb3", "btnthree", "cb1" };
    QTest::newRow("ThreePart, backwards")
        << 46 << false << false << QStringList { "none", "btnthree", "cb3", "cb2", "cb1", "btnthree" };
    // Question 50 is answered with btnthree and the results page keeps that button visible, so it
    // still has the focus. It is the only stop, and Tab comes back to it.
    QTest::newRow("LastPage") << 51 << false << true << QStringList { "btnthree", "btnthree" };
    QTest::newRow("LastPage, backwards") << 51 << false << false << QStringList { "btnthree", "btnthree" };
}

void tst_Keyboard::tabCycle()
{
    QFETCH(int, question);
    QFETCH(bool, unlock);
    QFETCH(bool, forwards);
    QFETCH(QStringList, visited);

    QuizWindow w;
    // Keyboard focus exists only in an active window, so nothing below would hold without this.
    QVERIFY(w.showActive());
    w.advanceTo(question);
    QCOMPARE(w.form.questionNo(), question);
    if (unlock) {
        // Only the pages of questions 7 and 11 have something to unlock; a row with unlock set
        // must use one of these two.
        TRadioGroup* main = question == 7 ? w.form.rgone : w.form.RadioGroup1;
        w.click(main->ItemButton(0));
    }

    QStringList seen { focusName() };
    for (qsizetype i = 1; i < visited.size(); ++i) {
        w.key(Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
        seen << focusName();
    }
    QCOMPARE(seen, visited);
}

void tst_Keyboard::arrowKeysLockAndUnlock_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("key");

    for (const int question : { 7, 11 }) {
        const char* page = question == 7 ? "TwoPart" : "EditBox";
        // The key is cast because Qt Test requires a cell to have exactly the type of its column,
        // here int.
        QTest::addRow("%s, down", page) << question << int(Qt::Key_Down);
        QTest::addRow("%s, right", page) << question << int(Qt::Key_Right);
        QTest::addRow("%s, up", page) << question << int(Qt::Key_Up);
        QTest::addRow("%s, left", page) << question << int(Qt::Key_Left);
    }
}

void tst_Keyboard::arrowKeysLockAndUnlock()
{
    QFETCH(int, question);
    QFETCH(int, key);

    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(question);
    const bool twoPart = question == 7;
    TRadioGroup* main = twoPart ? w.form.rgone : w.form.RadioGroup1;
    // The two inputs have different classes, so one side is cast to the common base to give the
    // conditional expression a single type.
    TControl* bonus = twoPart ? static_cast<TControl*>(w.form.rgtwo) : w.form.opf1;
    TLabel* bonusLabel = twoPart ? w.form.Label3 : w.form.Label5;
    const QString group = QString::fromStdString(main->Name());

    // The page opens without focus; the first Tab enters the main group at its chosen item, No.
    w.key(Qt::Key_Tab);
    QCOMPARE(focusName(), group + ":No");
    // Two items: every arrow key goes to the other one, wrapping as needed,
    // and the group's handler locks or unlocks the bonus input each time.
    for (const bool yes : { true, false, true }) {
        // The presses go from No to Yes, to No and to Yes again. The third one shows that the
        // bonus input can be unlocked after it has been locked once.
        w.key(Qt::Key(key));
        QCOMPARE(focusName(), group + (yes ? ":Yes" : ":No"));
        QCOMPARE(main->ItemIndex(), yes ? 0 : 1);
        QCOMPARE(bonus->Enabled(), yes);
        QCOMPARE(bonusLabel->Enabled(), yes);
    }
    // Changing the selection is not an answer yet, so the quiz must still be on the same question.
    QCOMPARE(w.form.questionNo(), question);
}

void tst_Keyboard::repeatedAnswers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("score"); // after questions 1 to 6

    // The first six questions are worth 1, 2, 1, 2, 2 and 3 points, 11 together.
    QTest::newRow("Yes by Space") << int(Qt::Key_Space) << true << 11;
    QTest::newRow("Yes by Enter") << int(Qt::Key_Return) << true << 11;
    QTest::newRow("No by Space") << int(Qt::Key_Space) << false << 0;
    QTest::newRow("No by Enter") << int(Qt::Key_Return) << false << 0;
}

void tst_Keyboard::repeatedAnswers()
{
    QFETCH(int, key);
    QFETCH(bool, yes);
    QFETCH(int, score);

    QuizWindow w;
    QVERIFY(w.showActive());
    QCOMPARE(focusName(), QStringLiteral("btnOne"));
    // The focus starts on btnOne, so one Tab reaches the No button.
    if (!yes)
        w.key(Qt::Key_Tab);
    const QString button = yes ? "btnOne" : "btnTwo";

    // The button stays visible and focused from question to question ...
    for (int question = 1; question <= 5; ++question) {
        // Five presses answer questions 1 to 5 with no Tab in between, which works only if the
        // focus stays on the button.
        w.key(Qt::Key(key));
        QCOMPARE(w.form.questionNo(), question + 1);
        QCOMPARE(focusName(), button);
    }
    // ... until question 7 hides it and takes the focus along.
    w.key(Qt::Key(key));
    QCOMPARE(w.form.questionNo(), 7);
    QCOMPARE(w.status(0), QStringLiteral("Question 7 of 50"));
    QCOMPARE(w.status(1), QStringLiteral("Score: %1").arg(score));
    QCOMPARE(focusName(), QStringLiteral("none"));

    // With no focused control both keys must go nowhere. The hidden button would otherwise answer
    // question 7 too, so question, selection and score are all checked for no change.
    w.key(Qt::Key_Return);
    w.key(Qt::Key_Space);
    QCOMPARE(w.form.questionNo(), 7);
    QCOMPARE(w.form.rgone->ItemIndex(), 1);
    QCOMPARE(w.form.score(), score);

    w.key(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("rgone:No"));
}

void tst_Keyboard::keyboardPlaythrough_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("key"); // the key that presses the buttons
    QTest::addColumn<int>("score");

    QTest::newRow("every answer Yes, by Enter") << true << int(Qt::Key_Return) << 310;
    QTest::newRow("every answer No, by Space") << false << int(Qt::Key_Space) << 0;
}

// Chooses its keys by the page that is showing and not by question number, so it follows the quiz
// through any order of pages. Each turn brings the focus to the answering button, checking every
// stop on the way, then presses it.
void tst_Keyboard::keyboardPlaythrough()
{
    QFETCH(bool, yes);
    QFETCH(int, key);
    QFETCH(int, score);

    QuizWindow w;
    QVERIFY(w.showActive());
    const auto press = [&] { w.key(Qt::Key(key)); };
    const auto tabTo = [&](const QString& name) {
        w.key(Qt::Key_Tab);
        // A failure here returns from the lambda only. The run goes on until the question check at
        // the end of the loop, which stops it if the quiz did not advance.
        QCOMPARE(focusName(), name);
    };

    while (w.form.questionNo() <= 50) {
        const int question = w.form.questionNo();
        const String page = w.form.Notebook1->ActivePage();
        if (page == "Default") {
            const QString button = yes ? "btnOne" : "btnTwo";
            // The focus is lost when the question before was answered with btnthree; between two
            // plain questions it stays on the same button and no Tab is needed. After a loss, a No
            // run needs two Tabs, first to btnOne and then to btnTwo.
            if (focusName() == "none")
                tabTo("btnOne");
            if (focusName() != button)
                tabTo(button);
        } else if (page == "TwoPart") {
            // This holds from either starting point: Tab enters the group when nothing has the
            // focus, and also wraps round to it from btnthree when two such questions follow each
            // other.
            tabTo("rgone:No");
            if (yes) {
                // Up moves from No to Yes and thereby unlocks rgtwo. Without it the next Tab would
                // skip the bonus and land on btnthree.
                w.key(Qt::Key_Up);
                tabTo("rgtwo:No");
                w.key(Qt::Key_Up);
            }
            tabTo("btnthree");
        } else if (page == "EditBox") {
            tabTo("RadioGroup1:No");
            if (yes) {
                w.key(Qt::Key_Up);
                tabTo("opf1");
                w.key(Qt::Key_4); // Tab selected the "0", so this replaces it
            }
            tabTo("btnthree");
        } else if (page == "ThreePart") {
            if (yes) {
                for (const char* box : { "cb1", "cb2", "cb3" }) {
                    tabTo(box);
                    w.key(Qt::Key_Space);
                }
                tabTo("btnthree");
            } else {
                // Going backwards from no focus reaches btnthree in one step, past the three
                // boxes. From a focused btnthree the same key would land on cb3.
                w.key(Qt::Key_Tab, Qt::ShiftModifier);
                QCOMPARE(focusName(), QStringLiteral("btnthree"));
            }
        }
        press();
        QCOMPARE(w.form.questionNo(), question + 1);
    }

    QCOMPARE(w.form.Notebook1->ActivePage(), String("LastPage"));
    QCOMPARE(w.status(1), QStringLiteral("Score: %1").arg(score));
    // Close answered question 50, so it has kept the focus.
    QCOMPARE(focusName(), QStringLiteral("btnthree"));
    QCOMPARE(w.form.btnthree->Caption(), String("Close"));
    press();
    // Waits for the window to go instead of testing once, since it may not be hidden yet when the
    // key press returns.
    QTRY_VERIFY(!w.form.isVisible());
    QCOMPARE(w.form.score(), score);
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
