// A radio group's selection and when its OnClick runs.

#include "vcl/TRadioGroup.h"

#include <QRadioButton>
#include <QTest>

namespace {

// A two-item group that records the index it sees each time OnClick runs.
struct RecordingGroup {
    TRadioGroup group { nullptr };
    QList<int> seen;
    RecordingGroup()
    {
        group.SetBounds({ 0, 0, 57, 57 });
        group.SetItems({ "Yes", "No" });
        group.SetItemIndex(1);
        group.OnClick = [this](TObject*) { seen << group.ItemIndex(); };
        group.show();
    }
};

} // namespace

class tst_RadioGroup : public QObject {
    Q_OBJECT

private slots:
    void settingFromCode_data();
    void settingFromCode();
    void userClicks_data();
    void userClicks();
    void disabledGroupKeepsItsSelection();
};

void tst_RadioGroup::settingFromCode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("another item") << 0 << 0 << QList<int> { 0 };
    QTest::newRow("same index again") << 1 << 1 << QList<int> {};
    QTest::newRow("past the last item") << 2 << 1 << QList<int> {};
    QTest::newRow("nothing selected") << -1 << 1 << QList<int> {};
}

void tst_RadioGroup::settingFromCode()
{
    QFETCH(int, index);
    QFETCH(int, selected);
    QFETCH(QList<int>, clicks);
    RecordingGroup recording;
    recording.group.SetItemIndex(index);
    QCOMPARE(recording.group.ItemIndex(), selected);
    QVERIFY(recording.group.ItemButton(selected)->isChecked());
    QCOMPARE(recording.seen, clicks);
}

void tst_RadioGroup::userClicks_data()
{
    QTest::addColumn<QList<int>>("itemsClicked");
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("the other item") << QList<int> { 0 } << QList<int> { 0 };
    QTest::newRow("the item already selected") << QList<int> { 1 } << QList<int> {};
    QTest::newRow("there and back") << QList<int> { 0, 1 } << QList<int> { 0, 1 };
    QTest::newRow("the same new item twice") << QList<int> { 0, 0 } << QList<int> { 0 };
}

void tst_RadioGroup::userClicks()
{
    QFETCH(QList<int>, itemsClicked);
    QFETCH(QList<int>, clicks);
    RecordingGroup recording;
    for (int item : itemsClicked)
        QTest::mouseClick(recording.group.ItemButton(item), Qt::LeftButton);
    QCOMPARE(recording.seen, clicks);
    QCOMPARE(recording.group.ItemIndex(), itemsClicked.last());
}

void tst_RadioGroup::disabledGroupKeepsItsSelection()
{
    RecordingGroup recording;
    recording.group.SetItemIndex(0);
    recording.group.SetEnabled(false);
    QCOMPARE(recording.group.ItemIndex(), 0);
    QVERIFY(recording.group.ItemButton(0)->isChecked());
    QTest::mouseClick(recording.group.ItemButton(1), Qt::LeftButton);
    QCOMPARE(recording.group.ItemIndex(), 0);
    QCOMPARE(recording.seen, QList<int> { 0 });
}

QTEST_MAIN(tst_RadioGroup)
#include "tst_radiogroup.moc"
