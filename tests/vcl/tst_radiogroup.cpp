// The radio group as the user works it: arrow keys step the selection round
// and run OnClick once per change, clicks run it only for a new item, and the
// selected item is the group's only tab stop.

#include "common/WindowInput.h"
#include "vcl/TButton.h"
#include "vcl/TForm.h"
#include "vcl/TRadioGroup.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

namespace {

// A button and a radio group as the form's only two tab stops, with a record of each OnClick. The
// handler captures this, so the struct must not be copied or moved.
struct GroupWindow {
    TForm form;
    TButton* before;
    TRadioGroup* group;
    int clicks = 0;
    std::vector<int> indexesSeen; // ItemIndex as each OnClick found it
    std::vector<bool> focusOnSelected; // whether OnClick found the focus on the new item

    explicit GroupWindow(const std::vector<String>& items = { "Yes", "No" })
    {
        form.SetClientSize(200, 120);
        before = new TButton(&form);
        before->SetTabOrder(0);
        before->SetBounds({ 10, 10, 75, 25 });
        group = new TRadioGroup(&form);
        group->SetTabOrder(1);
        // Allows 19 pixels for each item and 19 more: 57 for two items, 76 for three.
        group->SetBounds({ 100, 10, 57, 19 * static_cast<int>(items.size()) + 19 });
        group->SetItems(items);
        // Starts on the last item, index 1 of the default two. This comes before the handler is
        // set, so the counters start empty.
        group->SetItemIndex(static_cast<int>(items.size()) - 1);
        group->OnClick = [this](TObject*) {
            ++clicks;
            indexesSeen.push_back(group->ItemIndex());
            // Looks at the focus while the handler runs: an item focused only afterwards would go
            // unnoticed if the test checked at the end.
            focusOnSelected.push_back(QApplication::focusWidget() == group->ItemButton(group->ItemIndex()));
        };
    }

    bool showActive() { return WindowInput::showActive(form); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        WindowInput::key(form, key, modifiers);
    }

    void clickItem(int index)
    {
        QRadioButton* item = group->ItemButton(index);
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(8, item->height() / 2));
    }
};

} // namespace

class tst_RadioGroup : public QObject {
    Q_OBJECT

private slots:
    void arrowKeysStepAndWrap_data();
    void arrowKeysStepAndWrap();
    void clickRunsHandlerOnlyForNewItem_data();
    void clickRunsHandlerOnlyForNewItem();
    void itemIndexFromCode_data();
    void itemIndexFromCode();
    void spaceOnSelectedItemRunsNothing();
    void tabReachesSelectedItemOnly();
    void disabledGroupKeepsItsSelection();
};

// With two items every arrow key leads to the other one, whether by a step or by wrapping round.
void tst_RadioGroup::arrowKeysStepAndWrap_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("down on No wraps to Yes") << 1 << int(Qt::Key_Down) << 0;
    QTest::newRow("right on No wraps to Yes") << 1 << int(Qt::Key_Right) << 0;
    QTest::newRow("down on Yes goes to No") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("up on Yes wraps to No") << 0 << int(Qt::Key_Up) << 1;
    QTest::newRow("left on Yes wraps to No") << 0 << int(Qt::Key_Left) << 1;
    QTest::newRow("up on No goes to Yes") << 1 << int(Qt::Key_Up) << 0;
}

void tst_RadioGroup::arrowKeysStepAndWrap()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);

    GroupWindow w;
    w.group->SetItemIndex(start);
    QVERIFY(w.showActive());
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.group->ItemButton(start));
    // Starting at 0 changes the index the constructor set and so runs OnClick once. The records
    // are cleared to leave only what the arrow key causes.
    w.clicks = 0;
    w.indexesSeen.clear();
    w.focusOnSelected.clear();

    w.key(Qt::Key(key));

    QCOMPARE(w.group->ItemIndex(), expected);
    QCOMPARE(QApplication::focusWidget(), w.group->ItemButton(expected));
    QCOMPARE(w.clicks, 1);
    // One entry holding the new index shows that the selection had changed before the handler ran,
    // and that no call was made for the item being deselected.
    QCOMPARE(w.indexesSeen, std::vector<int> { expected });
    QCOMPARE(w.focusOnSelected, std::vector<bool> { true });
}

void tst_RadioGroup::clickRunsHandlerOnlyForNewItem_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("item already selected") << 1 << 0;
    QTest::newRow("other item") << 0 << 1;
}

void tst_RadioGroup::clickRunsHandlerOnlyForNewItem()
{
    QFETCH(int, clicked);
    QFETCH(int, expectedClicks);

    GroupWindow w;
    QVERIFY(w.showActive());
    w.clicks = 0;

    w.clickItem(clicked);

    QCOMPARE(w.group->ItemIndex(), clicked);
    QCOMPARE(w.clicks, expectedClicks);
    // A click on the item already selected runs no handler but still brings the focus to it.
    QCOMPARE(QApplication::focusWidget(), w.group->ItemButton(clicked));
}

// The group starts at index 1. An index of -1 or 2 lies outside its two items and is ignored, so
// -1 does not clear the selection.
void tst_RadioGroup::itemIndexFromCode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("same index again") << 1 << 1 << 0;
    QTest::newRow("other index") << 0 << 0 << 1;
    QTest::newRow("below range") << -1 << 1 << 0;
    QTest::newRow("above range") << 2 << 1 << 0;
}

void tst_RadioGroup::itemIndexFromCode()
{
    QFETCH(int, index);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedClicks);

    // The window is not shown: setting the index from code changes the selection and runs OnClick
    // without that.
    GroupWindow w;
    w.clicks = 0;
    w.group->SetItemIndex(index);
    QCOMPARE(w.group->ItemIndex(), expectedIndex);
    QCOMPARE(w.clicks, expectedClicks);
}

void tst_RadioGroup::spaceOnSelectedItemRunsNothing()
{
    GroupWindow w;
    QVERIFY(w.showActive());
    w.key(Qt::Key_Tab);
    w.clicks = 0;
    w.key(Qt::Key_Space);
    QCOMPARE(w.group->ItemIndex(), 1);
    QCOMPARE(w.clicks, 0);
}

void tst_RadioGroup::tabReachesSelectedItemOnly()
{
    // With three items the unselected ones are passed over in both directions.
    GroupWindow w({ "a", "b", "c" });
    // Picks the middle item, so that an unselected one lies on either side and either direction of
    // Tab could stop at it by mistake.
    w.group->SetItemIndex(1);
    QVERIFY(w.showActive());
    QCOMPARE(QApplication::focusWidget(), w.before);
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.group->ItemButton(1));
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.before);
    w.key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.group->ItemButton(1));
    // After an arrow key the new item is where Tab comes back to.
    w.key(Qt::Key_Down);
    // The first Tab leaves the group for the button and the second comes back, now to item 2,
    // which the Down key selected.
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.group->ItemButton(2));
}

void tst_RadioGroup::disabledGroupKeepsItsSelection()
{
    GroupWindow window;
    QVERIFY(window.showActive());
    window.group->SetItemIndex(0);
    window.group->SetEnabled(false);
    QCOMPARE(window.group->ItemIndex(), 0);
    QVERIFY(window.group->ItemButton(0)->isChecked());
    // A click on an item of a disabled group must have no effect, although the item is not the
    // selected one.
    window.clickItem(1);
    QCOMPARE(window.group->ItemIndex(), 0);
    // The one click counted is from setting the index from 1 to 0 above; neither disabling the
    // group nor the mouse click adds another.
    QCOMPARE(window.clicks, 1);
}

QTEST_MAIN(tst_RadioGroup)
#include "tst_radiogroup.moc"
