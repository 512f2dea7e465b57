// What every control of the layer shares: its own Enabled and Visible flags,
// and placement by Align.

#include "vcl/TButton.h"
#include "vcl/TLabel.h"
#include "vcl/TPanel.h"

#include <QTest>

class tst_Control : public QObject {
    Q_OBJECT

private slots:
    void flagsAreTheControlsOwn();
    void sameCaptionChangesNothing();
    void topAlignedLabelsStackByTheirText();
};

void tst_Control::flagsAreTheControlsOwn()
{
    TPanel parent(nullptr);
    auto* button = new TButton(&parent);
    parent.SetEnabled(false);
    QVERIFY(button->Enabled());     // Qt's isEnabled() would say false
    QVERIFY(!button->isEnabled());
    button->SetEnabled(false);
    parent.SetEnabled(true);
    QVERIFY(!button->Enabled());
    QVERIFY(button->Visible());     // not hidden, though the parent was never shown
    button->SetVisible(false);
    QVERIFY(!button->Visible());
}

void tst_Control::sameCaptionChangesNothing()
{
    TPanel parent(nullptr);
    parent.SetBounds({ 0, 0, 100, 100 });
    auto* label = new TLabel(&parent);
    label->SetWordWrap(true);
    label->SetAlign(alTop);
    label->SetCaption("one");
    const int height = label->height();
    label->resize(label->width(), height + 7); // a change the label did not make
    label->SetCaption("one");
    QCOMPARE(label->height(), height + 7);      // the same text did not refit it
    label->SetCaption("two");
    QCOMPARE(label->height(), height);
}

void tst_Control::topAlignedLabelsStackByTheirText()
{
    TPanel panel(nullptr);
    panel.SetBounds({ 0, 0, 120, 200 });
    std::vector<TLabel*> labels;
    for (int i = 0; i < 3; ++i) {
        auto* label = new TLabel(&panel);
        label->SetWordWrap(true);
        label->SetAlign(alTop);
        label->SetCaption("short");
        labels.push_back(label);
    }
    const int oneLine = labels[0]->height();
    labels[1]->SetCaption("a text long enough to need two or more lines at this width");
    QVERIFY(labels[1]->height() > oneLine);
    QCOMPARE(labels[0]->geometry(), QRect(0, 0, 120, oneLine));
    QCOMPARE(labels[1]->y(), oneLine);
    QCOMPARE(labels[2]->y(), oneLine + labels[1]->height());
    QCOMPARE(labels[2]->width(), 120);

    auto* filler = new TLabel(&panel);
    filler->SetAlign(alClient);
    QCOMPARE(filler->geometry(), QRect(0, labels[2]->y() + oneLine, 120, 200 - labels[2]->y() - oneLine));
}

QTEST_MAIN(tst_Control)
#include "tst_control.moc"
