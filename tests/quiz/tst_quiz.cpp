// The question script and scoring rules, without any window.

#include "quiz/QuestionScript.h"
#include "quiz/Scoring.h"
#include "quiz/SpokenText.h"
#include "quiz/StatusText.h"

#include <QTest>

#include <map>

using Quiz::PageKind;

namespace {

// The total of every Yes, every bonus, every box, and the most extra days
// the number field admits, by the scoring rules.
int highestTotal()
{
    // Four extra days is the top of the range the number field states. With question 11's Yes it
    // gives 3 + 4 = 7 points, the maximum its text names. The 16-bit type matches the day count in
    // the answer, so the braces below need no narrowing conversion.
    constexpr std::int16_t mostExtraDays = 4;
    int total = 0;
    for (int number = 1; number <= Quiz::QuestionCount; ++number) {
        // questionAt returns null outside the script, so this dereference relies on number staying
        // within the script's range.
        const Quiz::Question& question = *Quiz::questionAt(number);
        switch (question.page) {
        case PageKind::Default: total += Quiz::defaultPoints(question); break;
        // Index 0 is Yes in both parts, and the flag says that the bonus group is enabled.
        // Question 7 adds 4 + 1 = 5 here, question 50 adds 15.
        case PageKind::TwoPart: total += Quiz::twoPartPoints(question, { 0, true, 0 }); break;
        case PageKind::EditBox: total += Quiz::editBoxPoints(question, { 0, mostExtraDays }); break;
        case PageKind::ThreePart: total += Quiz::threePartPoints(question, { true, true, true }); break;
        // The results step asks nothing and adds nothing. As the switch has no default label, a
        // compiler can warn when a new page kind is added but not scored here.
        case PageKind::LastPage: break;
        }
    }
    return total;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row and reads its values with
// QFETCH. The column type and the QFETCH type have to agree.
class tst_Quiz : public QObject {
    Q_OBJECT

private slots:
    void scriptHasOneEntryPerNumber_data();
    void scriptHasOneEntryPerNumber();
    void pageKindsAreWhereTheyBelong();
    void everyTextStatesThePointsItEarns();
    void sharedBonusTextOfTheOrgasmQuestions();
    void highestTotalIs310();
    void twoPartRule_data();
    void twoPartRule();
    void editBoxRule_data();
    void editBoxRule();
    void threePartRule_data();
    void threePartRule();
    void statusTexts_data();
    void statusTexts();
    void spokenTexts_data();
    void spokenTexts();
    void resultsAreSpokenWithScoreAndEveryBand();
};

// The rows sit on both sides of each end of the script: 0 and 1 at the start, 51 and 52 at the
// end. Number 51 exists although it is no question, because the results page has an entry of its
// own.
void tst_Quiz::scriptHasOneEntryPerNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("exists");
    QTest::newRow("before the start") << 0 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("first question") << 1 << true;
    QTest::newRow("last question") << 50 << true;
    QTest::newRow("results step") << 51 << true;
    QTest::newRow("past the results") << 52 << false;
    QTest::newRow("far past") << 1000 << false;
}

void tst_Quiz::scriptHasOneEntryPerNumber()
{
    QFETCH(int, number);
    QFETCH(bool, exists);
    const Quiz::Question* question = Quiz::questionAt(number);
    QCOMPARE(question != nullptr, exists);
    // Rows outside the script end with a null pointer, which must not be read. For the others the
    // entry's own number is compared too, so a lookup shifted by one place fails even though it
    // returns an entry.
    if (question)
        QCOMPARE(question->number, number);
}

void tst_Quiz::pageKindsAreWhereTheyBelong()
{
    // Numbers are pushed in ascending order, so each list can be compared with a sorted literal. A
    // kind that no question uses yields an empty list from the map and fails its comparison.
    std::map<PageKind, std::vector<int>> byKind;
    for (int number = 1; number <= 51; ++number)
        byKind[Quiz::questionAt(number)->page].push_back(number);
    // The counts close the script: 42 plain pages, 6 two-part pages and one each of the other
    // three make 51. Moving a question to another kind therefore changes at least two of these
    // checks.
    QCOMPARE(byKind[PageKind::Default].size(), 42u);
    // The extra parentheses keep the commas of the list from being taken as separators of macro
    // arguments. The one-element lists below do without them.
    QCOMPARE(byKind[PageKind::TwoPart], (std::vector<int> { 7, 14, 23, 29, 30, 50 }));
    QCOMPARE(byKind[PageKind::EditBox], std::vector<int> { 11 });
    QCOMPARE(byKind[PageKind::ThreePart], std::vector<int> { 46 });
    QCOMPARE(byKind[PageKind::LastPage], std::vector<int> { 51 });
}

// Each text names its points; a slip between text and table would score a
// question differently from what it promises.
void tst_Quiz::everyTextStatesThePointsItEarns()
{
    // Builds the wording a text has to contain, with the singular for one: 1 gives "1 point" and 4
    // gives "4 points".
    const auto promises = [](std::string_view text, int points) {
        const std::string amount = std::to_string(points) + (points == 1 ? " point" : " points");
        return text.find(amount) != std::string_view::npos;
    };
    for (int number = 1; number <= 50; ++number) {
        const Quiz::Question& q = *Quiz::questionAt(number);
        // A three-part page has its points on the boxes, each with its own text. Its heading,
        // "Ever licked or have someone lick:", names no amount, so the loop goes on before the
        // check of yesPoints.
        if (q.page == PageKind::ThreePart) {
            for (std::size_t box = 0; box < 3; ++box)
                QVERIFY2(promises(q.boxTexts[box], q.boxPoints[box]), qPrintable(QString::number(number)));
            continue;
        }
        QVERIFY2(promises(q.text, q.yesPoints), qPrintable(QString::number(number)));
        // Question 11 also has a bonus, but one counted per day, so its points are covered by
        // editBoxRule instead.
        if (q.page == PageKind::TwoPart)
            QVERIFY2(promises(q.bonusText, q.bonusPoints), qPrintable(QString::number(number)));
    }
}

void tst_Quiz::sharedBonusTextOfTheOrgasmQuestions()
{
    for (int number : { 23, 29, 30 })
        QCOMPARE(Quiz::questionAt(number)->bonusText, std::string_view("Bonus: to orgasm---2 points"));
}

void tst_Quiz::highestTotalIs310()
{
    // The playthrough test reaches the same 310 by clicking through the window, so a change to the
    // script's points has to be carried into both tests.
    QCOMPARE(highestTotal(), 310);
}

// For both indexes 0 is Yes, 1 is No and -1 is nothing selected. Question 7 gives 4 for the main
// part and 1 for the bonus. In the greyed row the bonus index still says Yes, yet the result is 0,
// since a main part at No earns nothing for either part.
void tst_Quiz::twoPartRule_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("mainIndex");
    QTest::addColumn<bool>("bonusEnabled");
    QTest::addColumn<int>("bonusIndex");
    QTest::addColumn<int>("points");
    QTest::newRow("7 yes, bonus yes") << 7 << 0 << true << 0 << 5;
    QTest::newRow("7 yes, bonus no") << 7 << 0 << true << 1 << 4;
    QTest::newRow("7 no, bonus locked") << 7 << 1 << false << 1 << 0;
    QTest::newRow("main back to no, greyed bonus yes") << 7 << 1 << false << 0 << 0;
    QTest::newRow("50 both parts") << 50 << 0 << true << 0 << 15;
    QTest::newRow("30 main only") << 30 << 0 << true << 1 << 6;
    QTest::newRow("main nothing selected") << 14 << -1 << false << 1 << 0;
}

void tst_Quiz::twoPartRule()
{
    QFETCH(int, number);
    QFETCH(int, mainIndex);
    QFETCH(bool, bonusEnabled);
    QFETCH(int, bonusIndex);
    QFETCH(int, points);
    QCOMPARE(Quiz::twoPartPoints(*Quiz::questionAt(number), { mainIndex, bonusEnabled, bonusIndex }), points);
}

// Yes is worth 3 and each extra day 1, so 4 days give 3 + 4 = 7. With No the days are ignored,
// even if a number is still in the field.
void tst_Quiz::editBoxRule_data()
{
    QTest::addColumn<int>("yesNoIndex");
    QTest::addColumn<int>("extraDays");
    QTest::addColumn<int>("points");
    QTest::newRow("yes with 4 days") << 0 << 4 << 7;
    QTest::newRow("yes with 0 days") << 0 << 0 << 3;
    QTest::newRow("no with 4 days") << 1 << 4 << 0;
    QTest::newRow("no with 0 days") << 1 << 0 << 0;
}

void tst_Quiz::editBoxRule()
{
    QFETCH(int, yesNoIndex);
    QFETCH(int, extraDays);
    QFETCH(int, points);
    // Days are fetched as int, the type of the column, and the explicit cast is needed because
    // braces do not accept a narrowing conversion from int to a 16-bit value.
    const Quiz::EditBoxAnswer answer { yesNoIndex, static_cast<std::int16_t>(extraDays) };
    QCOMPARE(Quiz::editBoxPoints(*Quiz::questionAt(11), answer), points);
}

// Each ticked box counts by itself: 1 for the eyeball, 2 for the toes and 1 for the ears, 4 in
// all. The toes row has the only different amount, so it shows up a mix-up in the order of the
// boxes.
void tst_Quiz::threePartRule_data()
{
    QTest::addColumn<bool>("eyeball");
    QTest::addColumn<bool>("toes");
    QTest::addColumn<bool>("ears");
    QTest::addColumn<int>("points");
    QTest::newRow("none") << false << false << false << 0;
    QTest::newRow("eyeball") << true << false << false << 1;
    QTest::newRow("toes only") << false << true << false << 2;
    QTest::newRow("ears") << false << false << true << 1;
    QTest::newRow("eyeball and ears") << true << false << true << 2;
    QTest::newRow("all three") << true << true << true << 4;
}

void tst_Quiz::threePartRule()
{
    QFETCH(bool, eyeball);
    QFETCH(bool, toes);
    QFETCH(bool, ears);
    QFETCH(int, points);
    QCOMPARE(Quiz::threePartPoints(*Quiz::questionAt(46), { eyeball, toes, ears }), points);
}

void tst_Quiz::statusTexts_data()
{
    QTest::addColumn<int>("questionNo");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("questionText");
    QTest::addColumn<QString>("scoreText");
    QTest::newRow("start") << 1 << 0 << "Question 1 of 50" << "Score: 0";
    QTest::newRow("middle") << 7 << 12 << "Question 7 of 50" << "Score: 12";
    QTest::newRow("last question") << 50 << 295 << "Question 50 of 50" << "Score: 295";
    QTest::newRow("results page names no question 51") << 51 << 310 << "Test complete" << "Score: 310";
}

void tst_Quiz::statusTexts()
{
    QFETCH(int, questionNo);
    QFETCH(int, score);
    QFETCH(QString, questionText);
    QFETCH(QString, scoreText);
    QCOMPARE(QString::fromStdString(Quiz::questionStatusText(questionNo)), questionText);
    QCOMPARE(QString::fromStdString(Quiz::scoreStatusText(score)), scoreText);
}

// Neither text repeats the score on a question: the second row passes 3 and expects no trace of
// it. A sentence that follows the question is parted from it by a full stop, but a heading that
// ends in a colon gets none.
void tst_Quiz::spokenTexts_data()
{
    QTest::addColumn<int>("questionNo");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("page");    // what the question's page tells besides its question
    QTest::addColumn<QString>("answers"); // what its answer buttons tell

    QTest::newRow("plain") << 1 << 0 << "Question 1 of 50"
                           << "Question 1 of 50: Ever laughed at someone else's misfortune? 1 point";
    QTest::newRow("two-part") << 50 << 3 << "Question 50 of 50. A bonus question follows."
                              << "Question 50 of 50: Ever been arrested? 8 points. A bonus question follows.";
    QTest::newRow("number field") << 11 << 0 << "Question 11 of 50. A bonus question follows."
                                  << "Question 11 of 50: Do you drink regularly, at least 3 times a week? 3 points. "
                                     "A bonus question follows.";
    QTest::newRow("three boxes, heading ending in a colon")
        << 46 << 0 << "Question 46 of 50. Three check boxes follow."
        << "Question 46 of 50: Ever licked or have someone lick: Three check boxes follow.";
}

void tst_Quiz::spokenTexts()
{
    QFETCH(int, questionNo);
    QFETCH(int, score);
    QFETCH(QString, page);
    QFETCH(QString, answers);
    const Quiz::Question& question = *Quiz::questionAt(questionNo);
    QCOMPARE(QString::fromStdString(Quiz::pageDescription(question, score)), page);
    QCOMPARE(QString::fromStdString(Quiz::answerDescription(question, score)), answers);
}

void tst_Quiz::resultsAreSpokenWithScoreAndEveryBand()
{
    const Quiz::Question& results = *Quiz::questionAt(Quiz::ResultsStep);
    const std::string spoken = Quiz::answerDescription(results, 137);
    QVERIFY(spoken.starts_with("Test complete. Score: 137."));
    // Each search starts where the previous band was found, so the bands have to appear in their
    // listed order. A missing band ends the test at once, before npos could serve as a starting
    // place.
    std::size_t place = 0;
    for (std::string_view band : Quiz::resultBands()) {
        place = spoken.find(band, place);
        QVERIFY2(place != std::string::npos, band.data());
    }
    // On the results step the page and the buttons say the same, unlike on a question, where only
    // the button text repeats the question.
    QCOMPARE(Quiz::pageDescription(results, 137), spoken);
}

// Runs with a QCoreApplication only, so these tests need no display or window system.
QTEST_GUILESS_MAIN(tst_Quiz)
#include "tst_quiz.moc"
