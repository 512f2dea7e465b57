// Choosing notebook pages by name.

#include "vcl/TCheckBox.h"
#include "vcl/TNotebook.h"

#include <QTest>

class tst_Notebook : public QObject {
    Q_OBJECT

private slots:
    void selectsByWholeNameIgnoringCase_data();
    void selectsByWholeNameIgnoringCase();
    void pageChangeKeepsControlStates();
};

// The page added first is on display at the start, so "Default" is expected wherever a name
// matches no page, and no row ends with no page shown.
void tst_Notebook::selectsByWholeNameIgnoringCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("exact name") << "EditBox" << "EditBox";
    QTest::newRow("other letter case") << "editbox" << "EditBox";
    QTest::newRow("page already shown") << "Default" << "Default";
    QTest::newRow("unknown name") << "Results" << "Default";
    QTest::newRow("part of a name") << "Edit" << "Default";
    QTest::newRow("name with more after it") << "EditBoxes" << "Default";
    QTest::newRow("empty name") << "" << "Default";
    QTest::newRow("first of two equal captions") << "twin" << "Twin";
}

void tst_Notebook::selectsByWholeNameIgnoringCase()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    TNotebook notebook(nullptr);
    TPage* first = notebook.AddPage("Default");
    notebook.AddPage("EditBox");
    TPage* twin = notebook.AddPage("Twin");
    notebook.AddPage("TWIN");
    notebook.SetActivePage(name.toStdString());
    QCOMPARE(QString::fromStdString(notebook.ActivePage()), shown);
    // Compares the page itself as well as its caption. For "twin" the page added third must win
    // over the fourth, whose caption differs only in case; widget(1) is "EditBox", the second page
    // added.
    QWidget* expected = shown == "Default" ? first : shown == "Twin" ? twin : notebook.widget(1);
    QCOMPARE(notebook.currentWidget(), expected);
}

void tst_Notebook::pageChangeKeepsControlStates()
{
    TNotebook notebook(nullptr);
    notebook.SetBounds({ 0, 0, 200, 100 });
    TPage* boxes = notebook.AddPage("Boxes");
    notebook.AddPage("Other");
    auto* box = new TCheckBox(boxes);
    // Neither state is a new check box's default, so a page change that reset the box would show
    // up in one of the checks below.
    box->SetEnabled(false);
    box->SetChecked(true);
    notebook.show();
    notebook.SetActivePage("Other");
    notebook.SetActivePage("Boxes");
    QVERIFY(box->Checked());
    QVERIFY(!box->Enabled());
    // The page fills the notebook's whole 200 by 100 area, with no room taken by tabs or a border,
    // and still does after being hidden and shown again.
    QCOMPARE(boxes->geometry(), QRect(0, 0, 200, 100));
}

QTEST_MAIN(tst_Notebook)
#include "tst_notebook.moc"
