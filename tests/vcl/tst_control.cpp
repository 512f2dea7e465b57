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
    void labelTakesItsTextsHeight_data();
    void labelTakesItsTextsHeight();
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

void tst_Control::labelTakesItsTextsHeight_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    const QFontMetrics metrics(QLabel().font());
    const QString widest(3, u'W');
    QTest::newRow("short") << QStringLiteral("Label7") << 265;
    QTest::newRow("widest letters, just room") << widest << 3 * metrics.maxWidth();
    QTest::newRow("widest letters, a pixel short") << widest << 3 * metrics.maxWidth() - 1;
    QTest::newRow("narrow letters, too many for the widest") << QString(40, u'i') << 10 * metrics.maxWidth();
    QTest::newRow("two lines of words") << QStringLiteral("words that wrap at this width") << 60;
    QTest::newRow("a line break") << QStringLiteral("one\ntwo") << 265;
    QTest::newRow("a letter beyond ASCII") << QStringLiteral("caf\u00e9") << 265;
}

// A wrapped label's height is that of its text at its width as Qt lays it
// out, at least one line, as soon as its caption is set: before it is ever
// shown, whether or not the text had to be laid out to know it.
void tst_Control::labelTakesItsTextsHeight()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    TPanel panel(nullptr);
    panel.SetBounds({ 0, 0, width, 200 });
    auto* label = new TLabel(&panel);
    label->SetWordWrap(true);
    label->SetAlign(alTop);
    label->SetCaption(caption.toLatin1().toStdString());

    QLabel reference(caption);
    reference.setFont(label->font());
    reference.setTextFormat(Qt::PlainText);
    reference.setWordWrap(true);
    QCOMPARE(label->width(), width);
    QCOMPARE(label->height(), std::max(reference.heightForWidth(width), label->fontMetrics().height()));
    QVERIFY(!label->isVisible());
}

QTEST_MAIN(tst_Control)
#include "tst_control.moc"
