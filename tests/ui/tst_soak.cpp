// Random but realistic use of the quiz window: thousands of clicks and keys
// through the real event path, the quiz's invariants checked after every one,
// and the score checked against an oracle of its own. A run is reproducible:
// VORLANCE_SOAK_SEED picks the seed (a fixed one by default) and
// VORLANCE_SOAK_EVENTS the number of events; every failure names the seed and
// the event, so `VORLANCE_SOAK_SEED=<seed> ./tst_soak` replays it.

#include "common/BoxAnswerer.h"
#include "common/WindowInput.h"
#include "ui/Main.h"

#include <QApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <deque>
#include <memory>
#include <numeric>

namespace {

constexpr quint32 DefaultSeed = 20240611;
constexpr int DefaultEvents = 3000;
constexpr int LastQuestion = 50;
constexpr int ResultsPage = LastQuestion + 1;
constexpr int HighestScore = 310;

// What each answer earns, typed from the question texts and kept apart from
// the quiz library, so the oracle does not repeat the code it checks. The
// Yes points of the Default questions; 0 where the page is another kind.
constexpr std::array<int, ResultsPage> yesPoints { 0,
    1, 2, 1, 2, 2, 3, 0, 5, 8, 5, //  1 to 10
    0, 4, 4, 0, 4, 8, 12, 8, 8, 10, // 11 to 20
    8, 2, 0, 6, 5, 8, 4, 8, 0, 0, //   21 to 30
    4, 12, 4, 12, 4, 9, 6, 4, 10, 8, // 31 to 40
    6, 5, 4, 3, 3, 0, 5, 6, 20, 0 }; //41 to 50

struct TwoPartPoints {
    int question;
    int main;
    int bonus;
};
constexpr std::array<TwoPartPoints, 6> twoPartPoints { {
    { 7, 4, 1 }, { 14, 4, 4 }, { 23, 2, 2 }, { 29, 4, 2 }, { 30, 6, 2 }, { 50, 8, 7 } } };
constexpr int DaysQuestion = 11;
constexpr int DaysBasePoints = 3;
constexpr int BoxesQuestion = 46;
constexpr std::array<int, 3> boxPoints { 1, 2, 1 };

// The table adds up to the most the quiz allows: every Yes, every bonus,
// 3 + 4 days and every box.
static_assert(std::accumulate(yesPoints.begin(), yesPoints.end(), 0)
        + std::accumulate(twoPartPoints.begin(), twoPartPoints.end(), 0,
            [](int sum, const TwoPartPoints& q) { return sum + q.main + q.bonus; })
        + DaysBasePoints + 4 + 1 + 2 + 1
    == HighestScore);

const TwoPartPoints* twoPartQuestion(int questionNo)
{
    for (const TwoPartPoints& entry : twoPartPoints)
        if (entry.question == questionNo)
            return &entry;
    return nullptr;
}

bool asksYesNo(int questionNo)
{
    return questionNo <= LastQuestion && !twoPartQuestion(questionNo)
        && questionNo != DaysQuestion && questionNo != BoxesQuestion;
}

// The answer as the window's controls hold it just before an event.
struct AnswerState {
    int mainIndex = -1;
    int bonusIndex = -1;
    bool bonusEnabled = false;
    int daysIndex = -1;
    int days = 0;
    std::array<bool, 3> ticked {};

    static AnswerState of(const TFrmMain& form)
    {
        return { form.rgone->ItemIndex(), form.rgtwo->ItemIndex(), form.rgtwo->Enabled(),
            form.RadioGroup1->ItemIndex(), form.opf1->AsInteger(),
            { form.cb1->Checked(), form.cb2->Checked(), form.cb3->Checked() } };
    }
};

// What the oracle expects a press of pressed to add on questionNo, given the
// answer on display.
int pointsFor(const TFrmMain& form, int questionNo, const QWidget* pressed, const AnswerState& answer)
{
    if (pressed == form.btnTwo)
        return 0;
    if (pressed == form.btnOne)
        return yesPoints[static_cast<std::size_t>(questionNo)];
    if (const TwoPartPoints* entry = twoPartQuestion(questionNo)) {
        const int main = answer.mainIndex == 0 ? entry->main : 0;
        const int bonus = answer.bonusEnabled && answer.bonusIndex == 0 ? entry->bonus : 0;
        return main + bonus;
    }
    if (questionNo == DaysQuestion)
        return answer.daysIndex == 0 ? DaysBasePoints + answer.days : 0;
    if (questionNo == BoxesQuestion) {
        int sum = 0;
        for (std::size_t i = 0; i < boxPoints.size(); ++i)
            sum += answer.ticked[i] ? boxPoints[i] : 0;
        return sum;
    }
    return 0;
}

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

const QStringList& fieldErrors()
{
    static const QStringList texts { "Value is not within required range",
        "Value is not valid for this field type" };
    return texts;
}

// What is wrong with a box the soak saw, if anything: the only boxes the
// quiz brings up are the number field's error boxes.
QString unexpectedBox(const BoxAnswerer::Seen& box)
{
    if (box.title == "Error" && fieldErrors().contains(box.text) && box.buttons.contains("OK"))
        return {};
    return QString("unexpected modal box titled \"%1\" saying \"%2\"").arg(box.title, box.text);
}

// One random event and where it went.
struct Event {
    QString description;
    QWidget* target = nullptr;
    bool pressesTarget = false; // a click, Space or Enter: may press a button
};

class Player {
public:
    explicit Player(quint32 seed) : m_random(seed) {}

    Event next(TFrmMain& form)
    {
        if (m_random.bounded(100) < 40)
            return click(form);
        return key(form);
    }

private:
    Event click(TFrmMain& form)
    {
        const QPoint point(m_random.bounded(form.width()), m_random.bounded(form.height()));
        QWidget* target = form.childAt(point);
        if (!target)
            target = &form;
        const QPoint local = target->mapFrom(&form, point);
        Event event { QString("click at (%1,%2) on %3").arg(point.x()).arg(point.y()).arg(nameOf(target)),
            target, true };
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
        return event;
    }

    Event key(TFrmMain& form)
    {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
            int weight;
        };
        static constexpr std::array<Key, 12> keys { {
            { Qt::Key_Tab, Qt::NoModifier, "Tab", 14 },
            { Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", 6 },
            { Qt::Key_Up, Qt::NoModifier, "Up", 4 },
            { Qt::Key_Down, Qt::NoModifier, "Down", 4 },
            { Qt::Key_Left, Qt::NoModifier, "Left", 3 },
            { Qt::Key_Right, Qt::NoModifier, "Right", 3 },
            { Qt::Key_Space, Qt::NoModifier, "Space", 14 },
            { Qt::Key_Return, Qt::NoModifier, "Enter", 10 },
            { Qt::Key_Escape, Qt::NoModifier, "Esc", 2 },
            { Qt::Key_Backspace, Qt::NoModifier, "Backspace", 3 },
            { Qt::Key_Insert, Qt::NoModifier, "Insert", 2 },
            { Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z", 2 },
        } };
        static constexpr int typedWeight = 12; // a digit, a letter or "-"
        static const int total = std::accumulate(keys.begin(), keys.end(), typedWeight,
            [](int sum, const Key& key) { return sum + key.weight; });

        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &form)
            target = &form;
        int pick = m_random.bounded(total);
        for (const Key& key : keys) {
            if (pick < key.weight) {
                const bool presses = key.key == Qt::Key_Space || key.key == Qt::Key_Return;
                Event event { QString("%1 on %2").arg(key.name, nameOf(target)), target, presses };
                QTest::keyClick(target, key.key, key.modifiers);
                return event;
            }
            pick -= key.weight;
        }
        static const char typed[] = "0123456789-abcdefghijklmnopqrstuvwxyz";
        const char character = typed[m_random.bounded(int(sizeof typed - 1))];
        Event event { QString("'%1' on %2").arg(character).arg(nameOf(target)), target, false };
        QTest::keyClick(target, character);
        return event;
    }

    static QString nameOf(const QWidget* widget)
    {
        QString name = widget->objectName();
        if (name.isEmpty() && widget->parentWidget())
            name = widget->parentWidget()->objectName() + "/" + widget->metaObject()->className();
        return name.isEmpty() ? widget->metaObject()->className() : name;
    }

    QRandomGenerator m_random;
};

// A fresh quiz window, shown and active as the program shows it.
std::unique_ptr<QPointer<TFrmMain>> openWindow()
{
    auto window = std::make_unique<QPointer<TFrmMain>>(new TFrmMain(nullptr));
    TFrmMain* form = *window;
    if (!WindowInput::showActive(*form))
        qWarning("quiz window did not become active");
    return window;
}

void closeWindow(QPointer<TFrmMain>& form)
{
    delete form.data();
}

QString statusText(const TFrmMain& form, int panel)
{
    return QString::fromStdString(form.StatusBar1->Panel(panel).Text());
}

// What is wrong with the window now, given the last state seen; empty when
// every invariant holds.
QString brokenInvariant(const TFrmMain& form, int questionNo, int score, int oracleScore)
{
    if (questionNo < 1 || questionNo > ResultsPage)
        return QString("question number %1 out of 1..51").arg(questionNo);
    if (score < 0 || score > HighestScore)
        return QString("score %1 out of 0..310").arg(score);
    if (score != oracleScore)
        return QString("score %1, but the answers given earn %2").arg(score).arg(oracleScore);

    const bool yes = form.btnOne->isVisible(), no = form.btnTwo->isVisible(), next = form.btnthree->isVisible();
    if (!(yes && no && !next) && !(!yes && !no && next))
        return QString("buttons visible: Yes %1, No %2, Next %3").arg(yes).arg(no).arg(next);
    if (yes != asksYesNo(questionNo))
        return QString("question %1 shows the wrong buttons").arg(questionNo);
    const QString nextCaption = questionNo == ResultsPage ? "Close" : "Next";
    if (next && form.btnthree->text() != nextCaption)
        return QString("the third button reads \"%1\"").arg(form.btnthree->text());

    const QString expectedQuestion = questionNo == ResultsPage
        ? QString("Test complete")
        : QString("Question %1 of %2").arg(questionNo).arg(LastQuestion);
    if (statusText(form, 0) != expectedQuestion)
        return QString("status panel 0 reads \"%1\" on question %2").arg(statusText(form, 0)).arg(questionNo);
    if (statusText(form, 1) != QString("Score: %1").arg(score))
        return QString("status panel 1 reads \"%1\" with score %2").arg(statusText(form, 1)).arg(score);

    if (twoPartQuestion(questionNo) && form.rgtwo->Enabled() != (form.rgone->ItemIndex() == 0))
        return QString("bonus part %1 with the main part at item %2")
            .arg(form.rgtwo->Enabled() ? "unlocked" : "locked").arg(form.rgone->ItemIndex());
    if (questionNo == DaysQuestion && form.opf1->Enabled() != (form.RadioGroup1->ItemIndex() == 0))
        return QString("number field %1 with the days question at item %2")
            .arg(form.opf1->Enabled() ? "unlocked" : "locked").arg(form.RadioGroup1->ItemIndex());

    // A key must never reach a control the user cannot see.
    const QWidget* focused = QApplication::focusWidget();
    if (focused && !focused->isVisible())
        return QString("the focus is on the hidden %1").arg(focused->objectName());
    return {};
}

} // namespace

class tst_Soak : public QObject {
    Q_OBJECT

private slots:
    void randomUseKeepsTheQuizSound();
};

void tst_Soak::randomUseKeepsTheQuizSound()
{
    const auto seed = static_cast<quint32>(environmentNumber("VORLANCE_SOAK_SEED", DefaultSeed));
    const int events = environmentNumber("VORLANCE_SOAK_EVENTS", DefaultEvents);
    Player player(seed);
    // The number field's error box runs its own event loop inside the event
    // that opened it, where the answerer's timer reaches it; a box that does
    // not block is answered the same way before the next event.
    BoxAnswerer answerer;
    std::deque<QString> recent; // the last few events, for the failure message

    auto window = openWindow();
    int questionNo = (*window)->questionNo();
    int score = (*window)->score();
    int oracleScore = 0;
    int advances = 0;
    int playthroughs = 0;

    for (int i = 0; i < events; ++i) {
        TFrmMain& form = **window;
        const AnswerState answer = AnswerState::of(form);
        const QWidget* closeButton = form.btnthree; // the form may be gone after the event
        const qsizetype boxesBefore = answerer.seen().size();
        const Event event = answerer.answerOpenBox()
            ? Event { "OK on the open box", nullptr, false }
            : player.next(form);
        QCoreApplication::processEvents();
        recent.push_back(event.description);
        if (recent.size() > 8)
            recent.pop_front();
        auto fail = [&](const QString& what) {
            return QString("seed %1, event %2 of %3 (%4): %5; events before it: %6")
                .arg(seed).arg(i + 1).arg(events).arg(event.description, what, QStringList(recent.begin(), recent.end()).join(", "));
        };

        const qsizetype boxesThisEvent = answerer.seen().size() - boxesBefore;
        for (qsizetype b = boxesBefore; b < answerer.seen().size(); ++b) {
            const QString boxFault = unexpectedBox(answerer.seen().at(b));
            QVERIFY2(boxFault.isEmpty(), qPrintable(fail(boxFault)));
        }
        QVERIFY2(boxesThisEvent <= 1, qPrintable(fail(QString("%1 boxes for one event").arg(boxesThisEvent))));

        // Close on the results page ends this window; carry on with a new one.
        if (window->isNull() || !(*window)->isVisible()) {
            QVERIFY2(questionNo == ResultsPage && event.target == closeButton && event.pressesTarget,
                qPrintable(fail(QString("the window closed on question %1").arg(questionNo))));
            closeWindow(*window);
            window = openWindow();
            questionNo = (*window)->questionNo();
            score = (*window)->score();
            oracleScore = 0;
            ++playthroughs;
            continue;
        }

        const int nowQuestion = form.questionNo();
        if (nowQuestion != questionNo) {
            const bool pressedButton = event.pressesTarget
                && (event.target == form.btnOne || event.target == form.btnTwo || event.target == form.btnthree);
            QVERIFY2(nowQuestion == questionNo + 1,
                qPrintable(fail(QString("question %1 followed question %2").arg(nowQuestion).arg(questionNo))));
            QVERIFY2(pressedButton, qPrintable(fail("the quiz advanced without a button being pressed")));
            oracleScore += pointsFor(form, questionNo, event.target, answer);
            ++advances;
        }
        QVERIFY2(form.score() >= score, qPrintable(fail(QString("score fell from %1 to %2").arg(score).arg(form.score()))));
        questionNo = nowQuestion;
        score = form.score();
        const QString broken = brokenInvariant(form, questionNo, score, oracleScore);
        QVERIFY2(broken.isEmpty(), qPrintable(fail(broken)));
    }
    closeWindow(*window);
    qInfo("seed %u: %d events, %d answers, %d playthroughs to Close, %d error boxes",
        seed, events, advances, playthroughs, int(answerer.seen().size()));
    QVERIFY2(advances > 0, qPrintable(QString("seed %1: %2 events never answered a question").arg(seed).arg(events)));
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
