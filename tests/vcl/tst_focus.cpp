// The form's own focus handling: the tab cycle built from tab orders and tab
// stops, the exit check before the focus leaves a control, a focus that is
// lost with a hidden control, and the focus given back on activation.

#include "common/WindowInput.h"
#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TForm.h"
#include "vcl/TNotebook.h"
#include "vcl/TPanel.h"
#include "vcl/TRadioGroup.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// An entry field that lets the focus go only when told to, and counts how
// often it was asked.
class GuardedField : public QLineEdit, public TControl {
public:
    // QLineEdit is listed before TControl, so it is fully built when TControl takes a reference to
    // it as its widget. With the bases swapped, that reference would be made to a widget not yet
    // constructed.
    explicit GuardedField(QWidget* parent)
        : QLineEdit(parent)
        , TControl(static_cast<QWidget&>(*this))
    {
    }
    bool ValidateExit() override
    {
        // Counted before the answer is given, so a refused attempt counts just like an allowed
        // one.
        ++asked;
        return allowExit;
    }
    // Lets the focus go by default, so that the tests which only pass through the field are not
    // held up there.
    bool allowExit = true;
    int asked = 0;
};

// Builds a control under its parent and sets what the tests rely on: the name by which findChild
// looks it up, its rank among its siblings, and its bounds as left, top, width and height. The
// pointer returned is not the caller's to delete, since the parent owns the control.
template <class T, class... Args>
T* place(QWidget* parent, const char* name, int tabOrder, TRect bounds, Args&&... args)
{
    auto* control = new T(parent, std::forward<Args>(args)...);
    control->SetName(name);
    control->SetTabOrder(tabOrder);
    control->SetBounds(bounds);
    return control;
}

// A window with every kind of stop, some nested, on two notebook pages.
// Controls are created out of tab order on purpose: the cycle must follow
// TabOrder, not creation.
struct TestWindow {
    // The form owns the controls below, directly or through the pages and the panel, so the raw
    // pointers are valid just as long as it is. The click handlers capture this, so a TestWindow
    // must not be copied or moved.
    TForm form;
    TButton* last;
    TButton* first;
    TButton* second;
    TNotebook* book;
    TPage* pageA;
    TPage* pageB;
    GuardedField* field;
    TRadioGroup* group;
    TCheckBox* box;
    TPanel* panel;
    TCheckBox* inner;
    TButton* onPageB;
    int clicks = 0;
    int groupClicks = 0;
    // Name of the button clicked last; still a null string when no button was clicked.
    QString clicked;

    // Tab orders rank a control among the children of its own parent only. On the form they give
    // first, second, book, last; on page A box, group, field, panel. The check box inner has order
    // 0, yet comes after field, because its panel has order 3.
    TestWindow()
    {
        form.SetName("form");
        form.SetClientSize(320, 240);
        last = place<TButton>(&form, "last", 4, { 220, 200, 75, 25 });
        first = place<TButton>(&form, "first", 1, { 10, 10, 75, 25 });
        second = place<TButton>(&form, "second", 2, { 100, 10, 75, 25 });
        book = place<TNotebook>(&form, "book", 3, { 10, 50, 300, 140 });
        pageA = book->AddPage("A");
        // Adding a second page does not bring it to the front: page A stays on display until
        // SetActivePage is called.
        pageB = book->AddPage("B");
        field = place<GuardedField>(pageA, "field", 2, { 200, 10, 40, 20 });
        group = place<TRadioGroup>(pageA, "group", 1, { 120, 0, 60, 60 });
        group->SetItems({ "Yes", "No" });
        // Selects "No" before the group's OnClick is set further down. A new index set from code
        // runs the handler, so the other order would start groupClicks at 1.
        group->SetItemIndex(1);
        box = place<TCheckBox>(pageA, "box", 0, { 10, 10, 90, 20 });
        panel = place<TPanel>(pageA, "panel", 3, { 10, 70, 200, 40 });
        inner = place<TCheckBox>(panel, "inner", 0, { 5, 5, 90, 20 });
        onPageB = place<TButton>(pageB, "onPageB", 0, { 10, 10, 75, 25 });
        for (TButton* button : { first, second, last, onPageB }) {
            // The button is captured by value because the loop variable is gone when a click
            // comes. One handler serves the four buttons, and the name it stores tells which one
            // was clicked.
            button->OnClick = [this, button](TObject*) {
                ++clicks;
                clicked = QString::fromStdString(button->Name());
            };
        }
        group->OnClick = [this](TObject*) { ++groupClicks; };
    }

    bool showActive() { return WindowInput::showActive(form); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        WindowInput::key(form, key, modifiers);
    }
};

// What a data row does to the window. Depending on the test it is applied before the window is
// shown, while the affected control has the focus, or while another window is active.
enum class Change { None, HideSecond, DisableField, ShowPageB, NoSelection };

void apply(TestWindow& w, Change change)
{
    switch (change) {
    case Change::None: break;
    case Change::HideSecond: w.second->SetVisible(false); break;
    case Change::DisableField: w.field->SetEnabled(false); break;
    case Change::ShowPageB: w.book->SetActivePage("B"); break;
    // Setting the same two items again drops the selection made in the constructor, which leaves
    // the group with items but none selected.
    case Change::NoSelection: w.group->SetItems({ "Yes", "No" }); break;
    }
}

} // namespace

// Lets QTest hold a Change in a data column and QFETCH read it back. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class tst_Focus : public QObject {
    Q_OBJECT

private slots:
    void tabCycle_data();
    void tabCycle();
    void lostFocus_data();
    void lostFocus();
    void refusedExit_data();
    void refusedExit();
    void pressMovesFocus_data();
    void pressMovesFocus();
    void keysActOnFocusedControlOnly_data();
    void keysActOnFocusedControlOnly();
    void reactivationRestoresFocus_data();
    void reactivationRestoresFocus();
    void arrowKeysOnButtonsWalkTheCycle_data();
    void arrowKeysOnButtonsWalkTheCycle();
};

// Each cycle lists its stops once, starting at the stop focused on activation; the test itself
// adds the return to the start.
void tst_Focus::tabCycle_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<QStringList>("cycle");

    // A focused radio item is reported as its group's name and its caption. The group is one stop
    // in the cycle, however many items it has.
    const QStringList all { "first", "second", "box", "group:No", "field", "inner", "last" };
    QTest::newRow("tab order, nested panel, selected radio item") << Change::None << true << all;
    // Backwards also starts at "first", as activation puts the focus there. The loop then runs
    // from the end and leaves out the front entry, already in the list: first, last, inner, field,
    // group:No, box, second.
    QStringList backwards { "first" };
    for (auto it = all.crbegin(); it != all.crend() - 1; ++it)
        backwards << *it;
    QTest::newRow("shift+tab runs backwards") << Change::None << false << backwards;
    QTest::newRow("hidden button skipped")
        << Change::HideSecond << true << QStringList { "first", "box", "group:No", "field", "inner", "last" };
    QTest::newRow("disabled field skipped")
        << Change::DisableField << true << QStringList { "first", "second", "box", "group:No", "inner", "last" };
    // The stops of the page on display take the notebook's place in the cycle, so onPageB comes
    // between second and last while the four stops of page A drop out.
    QTest::newRow("only the page on display")
        << Change::ShowPageB << true << QStringList { "first", "second", "onPageB", "last" };
    QTest::newRow("group without selection stops at its first item")
        << Change::NoSelection << true << QStringList { "first", "second", "box", "group:Yes", "field", "inner", "last" };
}

void tst_Focus::tabCycle()
{
    QFETCH(Change, change);
    QFETCH(bool, forwards);
    QFETCH(QStringList, cycle);

    TestWindow w;
    apply(w, change);
    QVERIFY(w.showActive());
    // The first activation focuses the first stop; the cycle then wraps.
    QStringList visited { focusName() };
    // One step for each stop leads back to the start: seven stops give seven key presses and eight
    // names, the last equal to the first. A stop visited twice or left out would shift the names
    // and fail the comparison.
    for (qsizetype i = 0; i < cycle.size(); ++i) {
        w.key(Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
        visited << focusName();
    }
    QCOMPARE(visited, cycle + QStringList { cycle.front() });
}

// A lost focus leaves no position in the cycle behind. Tab then begins at the first stop and
// Shift+Tab at the last, not at the neighbours of the control that went: after second is hidden,
// Tab goes to first and not to box.
void tst_Focus::lostFocus_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("afterTab");
    QTest::addColumn<QString>("afterBacktab");

    QTest::newRow("focused button hidden") << "second" << Change::HideSecond << "first" << "last";
    QTest::newRow("focused field disabled") << "field" << Change::DisableField << "first" << "last";
    QTest::newRow("page of the focused control leaves") << "box" << Change::ShowPageB << "first" << "last";
}

void tst_Focus::lostFocus()
{
    QFETCH(QString, focused);
    QFETCH(Change, change);
    QFETCH(QString, afterTab);
    QFETCH(QString, afterBacktab);

    // Each direction needs a window of its own, because the key press at the end gives the focus
    // to a control again.
    for (const bool forwards : { true, false }) {
        TestWindow w;
        QVERIFY(w.showActive());
        w.form.findChild<QWidget*>(focused)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focusName(), focused);

        apply(w, change);
        // The focus must not jump to another control by itself; "none" is what focusName reports
        // when no control has it.
        QCOMPARE(focusName(), QStringLiteral("none"));
        // With no focus, Enter and Space reach no control.
        w.key(Qt::Key_Return);
        w.key(Qt::Key_Space);
        QCOMPARE(w.clicks, 0);
        QCOMPARE(focusName(), QStringLiteral("none"));

        w.key(Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(focusName(), forwards ? afterTab : afterBacktab);
    }
}

// The focus starts on field, whose neighbours in the cycle are group:No and inner. The allowed
// rows show that each way does move the focus, without which the refused rows would also pass if
// the key or press had no effect at all.
void tst_Focus::refusedExit_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("allowExit");
    QTest::addColumn<QString>("target");

    for (const bool allow : { false, true }) {
        const char* verdict = allow ? "allowed" : "refused";
        QTest::addRow("tab, %s", verdict) << "tab" << allow << "inner";
        QTest::addRow("shift+tab, %s", verdict) << "backtab" << allow << "group:No";
        QTest::addRow("press on button, %s", verdict) << "press" << allow << "first";
        QTest::addRow("press on check box, %s", verdict) << "press" << allow << "box";
        QTest::addRow("press on radio item, %s", verdict) << "press" << allow << "group:Yes";
    }
}

void tst_Focus::refusedExit()
{
    QFETCH(QString, way);
    QFETCH(bool, allowExit);
    QFETCH(QString, target);

    TestWindow w;
    QVERIFY(w.showActive());
    w.field->setFocus(Qt::OtherFocusReason);
    // Set after the field has the focus, so that the first exit it decides on is the one under
    // test.
    w.field->allowExit = allowExit;

    if (way == "tab") {
        w.key(Qt::Key_Tab);
    } else if (way == "backtab") {
        w.key(Qt::Key_Tab, Qt::ShiftModifier);
    } else {
        // Radio items are fetched from the group by index, "Yes" being item 0; the other targets
        // are found by their names.
        QWidget* widget = target == "group:Yes" ? w.group->ItemButton(0) : w.form.findChild<QWidget*>(target);
        // Eight pixels from the left edge at half height falls on the mark of a check box or radio
        // item. The middle of the widget could lie beyond its caption, where a click may not
        // count.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
    }

    // Exactly one question per attempt, allowed or not: a press that moves the focus and then
    // clicks must not ask a second time.
    QCOMPARE(w.field->asked, 1);
    QCOMPARE(focusName(), allowExit ? target : QStringLiteral("field"));
    // A refused press is dropped whole: no click, no tick, no selection.
    const bool pressed = way == "press" && allowExit;
    // Only an allowed press on the button may click it. Moving on with Tab clicks nothing, so the
    // key rows expect 0 here and an unchanged box and group below.
    QCOMPARE(w.clicks, pressed && target == "first" ? 1 : 0);
    QCOMPARE(w.box->Checked(), pressed && target == "box");
    QCOMPARE(w.group->ItemIndex(), pressed && target == "group:Yes" ? 0 : 1);
    QCOMPARE(w.groupClicks, pressed && target == "group:Yes" ? 1 : 0);
}

void tst_Focus::pressMovesFocus_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("focused");

    QTest::newRow("button") << "second" << "second";
    QTest::newRow("check box") << "box" << "box";
    QTest::newRow("nested check box") << "inner" << "inner";
    // Pressing an unselected item focuses that item itself, although the group's tab stop is the
    // selected one.
    QTest::newRow("radio item not selected") << "group:Yes" << "group:Yes";
}

void tst_Focus::pressMovesFocus()
{
    QFETCH(QString, target);
    QFETCH(QString, focused);

    TestWindow w;
    QVERIFY(w.showActive());
    QCOMPARE(focusName(), QStringLiteral("first"));
    QWidget* widget = target == "group:Yes" ? w.group->ItemButton(0) : w.form.findChild<QWidget*>(target);
    // The focus has moved when the press arrives, before any click.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
    QCOMPARE(focusName(), focused);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
    // Checked again after the release, since the click it completes must leave the focus where the
    // press put it.
    QCOMPARE(focusName(), focused);
}

// The box starts unticked and no button has been clicked, so an empty name and false together mean
// that the key had no effect.
void tst_Focus::keysActOnFocusedControlOnly_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("boxChecked");

    QTest::newRow("enter clicks the focused button") << "second" << int(Qt::Key_Return) << "second" << false;
    QTest::newRow("keypad enter clicks the focused button") << "last" << int(Qt::Key_Enter) << "last" << false;
    QTest::newRow("space presses the focused button") << "second" << int(Qt::Key_Space) << "second" << false;
    QTest::newRow("enter on a check box does nothing") << "box" << int(Qt::Key_Return) << "" << false;
    QTest::newRow("space toggles the focused check box") << "box" << int(Qt::Key_Space) << "" << true;
    QTest::newRow("escape does nothing") << "second" << int(Qt::Key_Escape) << "" << false;
    QTest::newRow("enter on a radio item does nothing") << "group:No" << int(Qt::Key_Return) << "" << false;
}

void tst_Focus::keysActOnFocusedControlOnly()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, clicked);
    QFETCH(bool, boxChecked);

    TestWindow w;
    QVERIFY(w.showActive());
    // Item 1 is "No", already selected by the constructor, so giving it the focus changes no
    // selection and groupClicks can be expected to stay 0.
    QWidget* widget = focused == "group:No" ? w.group->ItemButton(1) : w.form.findChild<QWidget*>(focused);
    widget->setFocus(Qt::OtherFocusReason);

    w.key(Qt::Key(key));

    QCOMPARE(w.clicks, clicked.isEmpty() ? 0 : 1);
    // When nothing was clicked this compares a null string with an empty one, which QString treats
    // as equal.
    QCOMPARE(w.clicked, clicked);
    QCOMPARE(w.box->Checked(), boxChecked);
    QCOMPARE(w.groupClicks, 0);
    QCOMPARE(focusName(), focused);
}

// The focus returns to the control that had it if that can still take it; otherwise activation
// behaves like the first one and picks the first stop.
void tst_Focus::reactivationRestoresFocus_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<Change>("changeWhileAway");
    QTest::addColumn<QString>("restored");

    QTest::newRow("control that had the focus") << "inner" << Change::None << "inner";
    QTest::newRow("none had it: first stop") << "none" << Change::None << "first";
    QTest::newRow("it was hidden meanwhile: first stop") << "second" << Change::HideSecond << "first";
}

void tst_Focus::reactivationRestoresFocus()
{
    QFETCH(QString, focused);
    QFETCH(Change, changeWhileAway);
    QFETCH(QString, restored);

    TestWindow w;
    QVERIFY(w.showActive());
    // There is a focused widget to clear here, because showActive has just put the focus on the
    // first stop.
    if (focused == "none")
        QApplication::focusWidget()->clearFocus();
    else
        w.form.findChild<QWidget*>(focused)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focusName(), focused);

    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    // Activating a second window takes the activation from the form, so the change below meets a
    // form that is not active.
    QVERIFY(WindowInput::showActive(other));
    apply(w, changeWhileAway);

    QVERIFY(WindowInput::showActive(w.form));
    QCOMPARE(focusName(), restored);
}

// Right and Down go forwards, Left and Up backwards, through the same cycle as Tab, into the
// notebook page as well: from second to box. No row starts inside the radio group, where arrow
// keys change the selection instead.
void tst_Focus::arrowKeysOnButtonsWalkTheCycle_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("right on a button") << "second" << int(Qt::Key_Right) << "box";
    QTest::newRow("down on a button") << "second" << int(Qt::Key_Down) << "box";
    QTest::newRow("left on a button") << "second" << int(Qt::Key_Left) << "first";
    QTest::newRow("up on a button") << "second" << int(Qt::Key_Up) << "first";
    QTest::newRow("down on a check box") << "box" << int(Qt::Key_Down) << "group:No";
    QTest::newRow("up on the first button wraps") << "first" << int(Qt::Key_Up) << "last";
}

void tst_Focus::arrowKeysOnButtonsWalkTheCycle()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, expected);

    TestWindow w;
    QVERIFY(w.showActive());
    w.form.findChild<QWidget*>(focused)->setFocus(Qt::OtherFocusReason);
    w.key(Qt::Key(key));
    QCOMPARE(focusName(), expected);
    // Arriving on a button by arrow key must not click it.
    QCOMPARE(w.clicks, 0);
}

QTEST_MAIN(tst_Focus)
#include "tst_focus.moc"
