// What a screen reader reads of the status bar's panels: each panel's text,
// through its text interface (as Orca reads a label), also after the text
// changes, and no name, which Orca's braille would show beside the text.

#include "vcl/TForm.h"
#include "vcl/TStatusBar.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

class tst_StatusBar : public QObject {
    Q_OBJECT

private slots:
    void panelsReadByTheirText_data();
    void panelsReadByTheirText();
};

namespace {

// The panel's text as the reader reads it through the text interface.
QString textOf(QAccessibleInterface& panel)
{
    QAccessibleTextInterface* text = panel.textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text interface)");
}

}

void tst_StatusBar::panelsReadByTheirText_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("question and score") << "Question 1 of 50" << "Score: 0";
    QTest::newRow("the last question") << "Question 50 of 50" << "Score: 245";
    QTest::newRow("results, score only") << "" << "Score: 310";
}

void tst_StatusBar::panelsReadByTheirText()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    TForm form;
    form.SetClientSize(281, 238);
    auto* bar = new TStatusBar(&form);
    bar->SetBounds({ 0, 219, 281, 19 });
    TStatusPanel& question = bar->AddPanel(100, taCenter);
    TStatusPanel& score = bar->AddPanel(50, taLeftJustify);
    question.SetText("Question 1 of 50");
    score.SetText("Score: ");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    question.SetText(first.toStdString());
    score.SetText(second.toStdString());

    QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(barInterface);
    QCOMPARE(barInterface->role(), QAccessible::StatusBar);
    QStringList names, texts;
    for (int i = 0; i < barInterface->childCount(); ++i) {
        QAccessibleInterface* panel = barInterface->child(i);
        QCOMPARE(panel->role(), QAccessible::StaticText);
        names << panel->text(QAccessible::Name);
        texts << textOf(*panel);
    }
    QCOMPARE(names, QStringList({ QString(), QString() }));
    QCOMPARE(texts, QStringList({ first, second }));
}

QTEST_MAIN(tst_StatusBar)
#include "tst_statusbar.moc"
