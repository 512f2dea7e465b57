// What assistive technology finds in the quiz window: every control with its
// role, text and state, walked through Qt's accessibility interfaces while
// the quiz is driven with the mouse and keys.

#include "common/QuizDriver.h"
#include "PlatformQuirks.h"

#include <QAccessible>

namespace {

// Searches depth first, a parent before its children, and returns the first exact match of role
// and name. Visibility is not looked at, so controls on hidden pages are found too; callers that
// care check the state themselves.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    // Covers a child for which no interface is returned as well as a missing root, so the
    // recursion below needs no check of its own.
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

// What a reader reads of accessible: its name, or the content of a nameless
// text (a status panel's).
QString readText(QAccessibleInterface* accessible)
{
    const QString name = accessible->text(QAccessible::Name);
    QAccessibleTextInterface* text = accessible->textInterface();
    // The condition groups as (name is empty and there is a text interface), so a nameless object
    // without text falls back to its empty name.
    return name.isEmpty() && text ? text->text(0, text->characterCount()) : name;
}

// What a reader reads of every accessible of role that a user can see now.
QStringList shownNames(QAccessibleInterface* root, QAccessible::Role role)
{
    QStringList names;
    // An invisible object ends the walk for its whole subtree, which keeps out whatever lies on
    // the notebook pages not on display.
    if (!root || root->state().invisible)
        return names;
    if (root->role() == role)
        names << readText(root);
    for (int i = 0; i < root->childCount(); ++i)
        names << shownNames(root->child(i), role);
    return names;
}

QAccessibleInterface* windowOf(QuizWindow& w)
{
    // Qt owns the interface and keeps it in its cache, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(&w.form);
}

// A radio group's items as name=checked, in order.
QStringList itemStates(QAccessibleInterface* group)
{
    QStringList items;
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* item = group->child(i);
        // Children of other roles are skipped, so the list holds radio items only, for example
        // "Yes=unchecked" and "No=checked" on a fresh two-part page.
        if (item->role() == QAccessible::RadioButton)
            items << item->text(QAccessible::Name) + '=' + (item->state().checked ? "checked" : "unchecked");
    }
    return items;
}

} // namespace

// Each run builds its own QuizWindow, so it begins at question 1 with a score of 0 and no answers
// left over from another test. Moving on with advanceTo answers No or leaves the page as it came,
// which is why the expected scores stay at 0.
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
    void pageNamedByItsQuestion_data();
    void pageNamedByItsQuestion();
    void answerButtonsDescribedByTheQuestion_data();
    void answerButtonsDescribedByTheQuestion();
    void yesTellsTheBonusUnlocks_data();
    void yesTellsTheBonusUnlocks();
    void numberFieldDescribedByContentAndRange();
};

// Both status panels come before the page's labels in tree order, so every list starts with them.
// On the results page the eight bands follow from top to bottom.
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
    // The active state depends on the window system having activated the window, which showActive
    // waits for.
    QVERIFY(window->state().active);
    // Whole lists are compared, so a visible text too many, such as one left over from an earlier
    // page, fails as well as a missing one.
    QCOMPARE(shownNames(window, QAccessible::StaticText), texts);
}

// Question 7 is reached by clicking No on question 6, and No is hidden there, so no button has the
// focus. The results page is reached by clicking btnthree on question 50; that button stays up
// under the caption Close and has the focus.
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
        // Next and Close are captions of the same button, so one of the two names is never in the
        // tree. A name expected to be shown cannot slip through here, since the comparison above
        // has already found it.
        if (!button)
            continue;
        const QAccessible::State state = button->state();
        // State flags are integer bit-fields, and the conversion gives both sides of the
        // comparison the type bool.
        QCOMPARE(bool(state.invisible), !shown.contains(name));
        // An empty focused value equals none of the names, so in that row no button may have the
        // focus.
        QCOMPARE(bool(state.focused), name == focused);
        // Buttons a page does not use are hidden, not disabled, so this holds for the invisible
        // ones too.
        QVERIFY(!state.disabled);
    }
}

namespace {
// A radio group's name as built: with VORLANCE_GROUP_NAME_ENDS_IN_SPACE it
// ends in a space, which parts it from the focused item on the braille line
// (cmake/PlatformQuirks.cmake tells why; the braille test checks it is right).
QString groupName(const QString& question)
{
    // The macro is used as a value, so it has to be defined for both settings, as true or false,
    // and not merely left undefined.
    return VORLANCE_GROUP_NAME_ENDS_IN_SPACE ? question + ' ' : question;
}
}

// Follows one pair of groups from question 7 to question 14, both two-part pages. The locked
// bonus, its release by Yes and the change of names are checked in turn on the same window.
void tst_Accessibility::radioGroupsNamedByTheirQuestion()
{
    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(7);
    QAccessibleInterface* window = windowOf(w);

    const QString main = "Ever drink enough to throw up? 4 points";
    const QString bonus = "Bonus: throwing up on yourself or another person---1 point";
    QAccessibleInterface* mainGroup = findAccessible(window, QAccessible::Grouping, groupName(main));
    QAccessibleInterface* bonusGroup = findAccessible(window, QAccessible::Grouping, groupName(bonus));
    QVERIFY(mainGroup);
    QVERIFY(bonusGroup);
    QCOMPARE(itemStates(mainGroup), QStringList({ "Yes=unchecked", "No=checked" }));
    QVERIFY(bonusGroup->state().disabled);
    // Disabling the group has to reach its items too, because a reader may land on an item without
    // passing the group.
    QVERIFY(bonusGroup->child(0)->state().disabled);

    // A click on Yes does three things that are checked next: it moves the check mark from No, it
    // takes the focus, and it unlocks the bonus group.
    w.click(w.form.rgone->ItemButton(0));
    QCOMPARE(itemStates(mainGroup), QStringList({ "Yes=checked", "No=unchecked" }));
    QVERIFY(mainGroup->child(0)->state().focused);
    QVERIFY(!bonusGroup->state().disabled);

    // The names follow the question on display.
    w.advanceTo(14);
    // Names are compared whole, so these strings have to follow the script's spelling letter for
    // letter.
    QVERIFY(findAccessible(window, QAccessible::Grouping, groupName("Do yo do drugs regularly? 4 points")));
    QVERIFY(findAccessible(window, QAccessible::Grouping, groupName("Bonus: at least 4 times a week---4 points")));
    // The search also covers hidden objects, so this proves that the old name is gone from the
    // whole tree and not just from the visible page.
    QVERIFY(!findAccessible(window, QAccessible::Grouping, groupName(main)));
}

void tst_Accessibility::numberFieldNameValueAndState()
{
    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(11);
    // The name is the bonus text of the page, and the field can be found by it while still locked.
    QAccessibleInterface* field = findAccessible(windowOf(w), QAccessible::EditableText,
                                                 "Bonus: 1 point for each additionnal day (max 7 points)");
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("0"));
    // No is the initial answer, and the field stays disabled until Yes is chosen.
    QVERIFY(field->state().disabled);

    // The page opens with no control focused, so the first Tab enters the radio group and Up moves
    // the selection from No to Yes. Only then can the second Tab reach the field, since a disabled
    // control does not take the focus.
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Up); // Yes unlocks the field
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_3);
    QVERIFY(!field->state().disabled);
    QVERIFY(field->state().focused);
    // The typed digit replaces the initial 0 instead of joining it: the value is 3, not 03 or 30.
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

    // With no control focused at the start, the first Tab lands on the eyeball box and the second
    // on the toes, which Space then ticks.
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Space);
    QAccessibleInterface* toes = findAccessible(window, QAccessible::CheckBox, "toes---2 points");
    QVERIFY(toes->state().checked);
    QVERIFY(toes->state().focused);
    // Checks that the key changed only the focused box, and that passing over the first one with
    // Tab left it unticked.
    QVERIFY(!findAccessible(window, QAccessible::CheckBox, "an eyeball--1 point")->state().checked);
}

namespace {
QAccessibleInterface* pageAccessible(QuizWindow& w, const char* page)
{
    // Page looks a notebook page up by its name, such as "TwoPart", so the names in the table have
    // to match those of the form.
    return QAccessible::queryAccessibleInterface(w.form.Notebook1->Page(page));
}

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}
}

// In the four rows with true, the button clicked to get there is missing from the new page: No on
// 7, 11 and 46, Next on 8. The focus has then gone from the controls. At the start Yes has it, so
// the page must not claim it.
void tst_Accessibility::pageNamedByItsQuestion_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name"); // the script's text, as the page's label shows it
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("focused"); // no control has the focus: the page holds it

    QTest::newRow("start, Yes focused") << 1 << "Default" << "Ever laughed at someone else's misfortune? 1 point"
                                        << "Question 1 of 50" << false;
    QTest::newRow("two-part, No hidden") << 7 << "TwoPart" << "Ever drink enough to throw up? 4 points"
                                         << "Question 7 of 50. A bonus question follows." << true;
    QTest::newRow("plain after two-part, Next hidden")
        << 8 << "Default" << "Ever wake up and not remember what you did the night before? 5 points"
        << "Question 8 of 50" << true;
    QTest::newRow("question 11") << 11 << "EditBox" << "Do you drink regularly, at least 3 times a week? 3 points"
                                 << "Question 11 of 50. A bonus question follows." << true;
    QTest::newRow("question 46") << 46 << "ThreePart" << "Ever licked or have someone lick:"
                                 << "Question 46 of 50. Three check boxes follow." << true;
}

void tst_Accessibility::pageNamedByItsQuestion()
{
    QFETCH(int, question);
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, focused);

    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(question);
    // The bytes from qPrintable live until the end of this statement, long enough for the lookup.
    // The pointer must not be kept.
    QAccessibleInterface* accessible = pageAccessible(w, qPrintable(page));
    QCOMPARE(accessible->role(), QAccessible::Pane);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    // The page reports itself focused exactly when Qt has no focus widget, so the two checks here
    // belong together: "none" from focusName goes with a focused page, btnOne with an unfocused
    // one.
    QCOMPARE(bool(accessible->state().focused), focused);
    QCOMPARE(focusName(), focused ? QString("none") : QString("btnOne"));
    // Named, not labelled by its label: Orca 48 keeps a labelled-by text for
    // a while, and would say the page's earlier question with the new one.
    QVERIFY(accessible->relations(QAccessible::Label).isEmpty());
    // The notebook itself is a mere container for a screen reader to pass.
    QCOMPARE(QAccessible::queryAccessibleInterface(w.form.Notebook1)->role(), QAccessible::Client);

    // A control that takes the focus takes it from the page.
    if (focused) {
        // Tab gives a real control the focus, and the page then has to drop its own claim, or a
        // reader would find two focused objects.
        w.key(Qt::Key_Tab);
        QVERIFY(!accessible->state().focused);
    }
}

// The button texts carry the question as well as its number, because a reader that lands on a
// button may not read the page. The results row has a score of 0 since every question was passed
// without points.
void tst_Accessibility::answerButtonsDescribedByTheQuestion_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("description");

    QTest::newRow("plain") << 2 << "Question 2 of 50: Ever laughed at a physically or mentally handicapped person? 2 points";
    QTest::newRow("two-part")
        << 30 << "Question 30 of 50: Ever engage in anal sex? 6 points. A bonus question follows.";
    QTest::newRow("three boxes")
        << 46 << "Question 46 of 50: Ever licked or have someone lick: Three check boxes follow.";
    QTest::newRow("results")
        << 51
        << "Test complete. Score: 0. 0-20 A life with the church is too corrupt for you. 21-40 You barely make our "
           "scale. 41-60 Approaching normal, you aren't much fun on a date. 61-100 Normal, you use your right hand "
           "like everyone else. 101-130 Above average, you've got a few tricks below the belt. 131-160 You're "
           "enjoying life to the max. 161-200 You're a danger to society. Who let you out on a day pass? 200+ "
           "You're going straight to hell.";
}

void tst_Accessibility::answerButtonsDescribedByTheQuestion()
{
    QFETCH(int, question);
    QFETCH(QString, description);

    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(question);
    // All three buttons are checked, hidden ones included, so whichever is shown tells the current
    // question. The casts give the list a single element type. The leading :: picks the helper
    // function, which the fetched variable of the same name would otherwise hide.
    for (QWidget* button : { static_cast<QWidget*>(w.form.btnOne), static_cast<QWidget*>(w.form.btnTwo),
                             static_cast<QWidget*>(w.form.btnthree) })
        QCOMPARE(::description(button), description);
    // The names stay the buttons' captions.
    QCOMPARE(QAccessible::queryAccessibleInterface(w.form.btnthree)->text(QAccessible::Name),
             question == 51 ? QString("Close") : QString("Next"));
}

void tst_Accessibility::yesTellsTheBonusUnlocks_data()
{
    QTest::addColumn<int>("question");
    QTest::newRow("two-part") << 7;
    QTest::newRow("question 11") << 11;
}

void tst_Accessibility::yesTellsTheBonusUnlocks()
{
    QFETCH(int, question);

    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(question);
    // The main Yes/No choice is a different group on each kind of page: RadioGroup1 beside the
    // number field, rgone on a two-part page.
    TRadioGroup* mainPart = question == 11 ? w.form.RadioGroup1 : w.form.rgone;
    QRadioButton* yes = mainPart->ItemButton(0);
    // Nothing is told before Yes is chosen, because the bonus is still locked.
    QCOMPARE(description(yes), QString());

    // Keys are used in place of a click so that Yes is selected the way a keyboard user would do
    // it, with the focus on it when the text appears.
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Up);
    QCOMPARE(focusName(), mainPart->Name().c_str() + QString(":Yes"));
    QCOMPARE(description(yes), QStringLiteral("The bonus question can now be answered."));
    // The news is added as a description only. The name has to stay "Yes", or the item would no
    // longer be found or read as the answer it is.
    QCOMPARE(QAccessible::queryAccessibleInterface(yes)->text(QAccessible::Name), QStringLiteral("Yes"));

    w.key(Qt::Key_Down); // back to No: locked again, nothing to tell
    QCOMPARE(description(yes), QString());
}

// The field's description as built: with VORLANCE_DESCRIPTION_HOLDS_CONTENT
// it says the content too (cmake/PlatformQuirks.cmake tells why; the
// screen-reader test checks that the switch is right for the Orca it runs).
namespace {
QString fieldDescription(const QString& content)
{
    const QString range = QStringLiteral("Takes one digit from 0 to 4.");
    // For content "Holds 0." the long form is "Holds 0. Takes one digit from 0 to 4." With the
    // switch off the content is ignored, and every call expects the same range sentence.
    return VORLANCE_DESCRIPTION_HOLDS_CONTENT ? content + ' ' + range : range;
}
}

void tst_Accessibility::numberFieldDescribedByContentAndRange()
{
    QuizWindow w;
    QVERIFY(w.showActive());
    w.advanceTo(11);
    // The description is in place while the field is still locked, and reports the initial 0.
    QCOMPARE(description(w.form.opf1), fieldDescription("Holds 0."));
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Up);
    w.key(Qt::Key_Tab);
    // Although 7 lies outside the stated range, the description has to read back what the field
    // holds while it is being edited.
    w.key(Qt::Key_7);
    QCOMPARE(description(w.form.opf1), fieldDescription("Holds 7."));
    // One Backspace removes the only digit, and the empty field gets a word of its own instead of
    // "Holds" with nothing after it.
    w.key(Qt::Key_Backspace);
    QCOMPARE(description(w.form.opf1), fieldDescription("Empty."));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.form.opf1)->text(QAccessible::Name),
             QStringLiteral("Bonus: 1 point for each additionnal day (max 7 points)"));
}

// Creates a full QApplication, which the widgets and their accessibility interfaces need, unlike
// the windowless quiz tests.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
