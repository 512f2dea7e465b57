// What assistive technology finds in the quiz window: every control with its
// role, text and state, walked through Qt's accessibility interfaces while
// the quiz is driven with the mouse and keys.

#include "QuizDriver.h"

#include <QAccessible>

namespace {

QAccessibleInterface* findAccessible(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(root->child(i), role, name))
            return found;
    }
    return nullptr;
}

// The names of every accessible of role that a user can see now.
QStringList shownNames(QAccessibleInterface* root, QAccessible::Role role)
{
    QStringList names;
    if (!root || root->state().invisible)
        return names;
    if (root->role() == role)
        names << root->text(QAccessible::Name);
    for (int i = 0; i < root->childCount(); ++i)
        names << shownNames(root->child(i), role);
    return names;
}

QAccessibleInterface* windowOf(QuizWindow& w)
{
    return QAccessible::queryAccessibleInterface(&w.form);
}

// A radio group's items as name=checked, in order.
QStringList itemStates(QAccessibleInterface* group)
{
    QStringList items;
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* item = group->child(i);
        if (item->role() == QAccessible::RadioButton)
            items << item->text(QAccessible::Name) + '=' + (item->state().checked ? "checked" : "unchecked");
    }
    return items;
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void windowAndTexts_data();
    void windowAndTexts();
    void buttonsShowAndFocus_data();
    void buttonsShowAndFocus();
    void radioGroupsNamedByTheirQuestion();
    void numberFieldNameValueAndState();
    void checkBoxesCarryState();
};

void tst_Accessibility::windowAndTexts_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QStringList>("texts"); // the visible static texts, in tree order

    QTest::newRow("first question")
        << 1 << QStringList { "Question 1 of 50", "Score: 0", "Ever laughed at someone else's misfortune? 1 point" };
    QTest::newRow("two-part question")
        << 7
        << QStringList { "Question 7 of 50", "Score: 0", "Ever drink enough to throw up? 4 points",
                         "Bonus: throwing up on yourself or another person---1 point" };
    QTest::newRow("results")
        << 51
        << QStringList { "Test complete",
                         "Score: 0",
                         "0-20 A life with the church is too corrupt for you.",
                         "21-40 You barely make our scale.",
                         "41-60 Approaching normal, you aren't much fun on a date.",
                         "61-100 Normal, you use your right hand like everyone else.",
                         "101-130 Above average, you've got a few tricks below the belt.",
                         "131-160 You're enjoying life to the max.",
                         "161-200 You're a danger to society. Who let you out on a day pass?",
                         "200+ You're going straight to hell." };
}

void tst_Accessibility::windowAndTexts()
{
    QFETCH(int, question);
    QFETCH(QStringList, texts);

    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(question);

    QAccessibleInterface* window = windowOf(w);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("The Vorlance Test"));
    QVERIFY(window->state().active);
    QCOMPARE(shownNames(window, QAccessible::StaticText), texts);
}

void tst_Accessibility::buttonsShowAndFocus_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("focused"); // the focused button's name, or empty

    QTest::newRow("Default page at start") << 1 << QStringList { "Yes", "No" } << "Yes";
    QTest::newRow("Next-only page") << 7 << QStringList { "Next" } << "";
    QTest::newRow("results page") << 51 << QStringList { "Close" } << "Close";
}

void tst_Accessibility::buttonsShowAndFocus()
{
    QFETCH(int, question);
    QFETCH(QStringList, shown);
    QFETCH(QString, focused);

    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(question);

    QAccessibleInterface* window = windowOf(w);
    QCOMPARE(shownNames(window, QAccessible::Button), shown);
    for (const QString name : { "Yes", "No", "Next", "Close" }) {
        QAccessibleInterface* button = findAccessible(window, QAccessible::Button, name);
        if (!button)
            continue;
        const QAccessible::State state = button->state();
        QCOMPARE(bool(state.invisible), !shown.contains(name));
        QCOMPARE(bool(state.focused), name == focused);
        QVERIFY(!state.disabled);
    }
}

void tst_Accessibility::radioGroupsNamedByTheirQuestion()
{
    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(7);
    QAccessibleInterface* window = windowOf(w);

    const QString main = "Ever drink enough to throw up? 4 points";
    const QString bonus = "Bonus: throwing up on yourself or another person---1 point";
    QAccessibleInterface* mainGroup = findAccessible(window, QAccessible::Grouping, main);
    QAccessibleInterface* bonusGroup = findAccessible(window, QAccessible::Grouping, bonus);
    QVERIFY(mainGroup);
    QVERIFY(bonusGroup);
    QCOMPARE(itemStates(mainGroup), QStringList({ "Yes=unchecked", "No=checked" }));
    QVERIFY(bonusGroup->state().disabled);
    QVERIFY(bonusGroup->child(0)->state().disabled);

    w.click(w.form.rgone->ItemButton(0));
    QCOMPARE(itemStates(mainGroup), QStringList({ "Yes=checked", "No=unchecked" }));
    QVERIFY(mainGroup->child(0)->state().focused);
    QVERIFY(!bonusGroup->state().disabled);

    // The names follow the question on display.
    w.advanceTo(14);
    QVERIFY(findAccessible(window, QAccessible::Grouping, "Do yo do drugs regularly? 4 points"));
    QVERIFY(findAccessible(window, QAccessible::Grouping, "Bonus: at least 4 times a week---4 points"));
    QVERIFY(!findAccessible(window, QAccessible::Grouping, main));
}

void tst_Accessibility::numberFieldNameValueAndState()
{
    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(11);
    QAccessibleInterface* field = findAccessible(windowOf(w), QAccessible::EditableText,
                                                 "Bonus: 1 point for each additionnal day (max 7 points)");
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("0"));
    QVERIFY(field->state().disabled);

    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Up); // Yes unlocks the field
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_3);
    QVERIFY(!field->state().disabled);
    QVERIFY(field->state().focused);
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("3"));
}

void tst_Accessibility::checkBoxesCarryState()
{
    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(46);
    QAccessibleInterface* window = windowOf(w);
    QCOMPARE(shownNames(window, QAccessible::CheckBox),
             QStringList({ "an eyeball--1 point", "toes---2 points", "ears---1 point" }));

    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Space);
    QAccessibleInterface* toes = findAccessible(window, QAccessible::CheckBox, "toes---2 points");
    QVERIFY(toes->state().checked);
    QVERIFY(toes->state().focused);
    QVERIFY(!findAccessible(window, QAccessible::CheckBox, "an eyeball--1 point")->state().checked);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
