// The window as its form definition lays it out: every control's class,
// parent, place, size, tab order and state before the quiz moves on.

#include "common/QuizDriver.h"

#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

using IsKind = std::function<bool(QObject*)>;

// Turns a class into a test that can be stored and called at run time, so that a table row can ask
// for its class by name. As it uses dynamic_cast, an object of a derived class passes as well.
template <class T>
IsKind kind()
{
    return [](QObject* object) { return dynamic_cast<T*>(object) != nullptr; };
}

// Links the class names used in the rows of controls_data to their checks. The table is built on
// the first call and then shared. A row naming a class that is not listed here makes at() throw in
// the controls test.
const std::map<QString, IsKind>& kinds()
{
    static const std::map<QString, IsKind> table {
        { "TStatusBar", kind<TStatusBar>() }, { "TButton", kind<TButton>() },
        { "TNotebook", kind<TNotebook>() }, { "TPanel", kind<TPanel>() },
        { "TLabel", kind<TLabel>() }, { "TGroupBox", kind<TGroupBox>() },
        { "TRadioGroup", kind<TRadioGroup>() }, { "TCheckBox", kind<TCheckBox>() },
        { "TOvcPictureField", kind<TOvcPictureField>() },
    };
    return table;
}

// The page, or the control, a control sits in.
QString parentName(QWidget* widget)
{
    // The widget must have a parent. Pages are known by their caption and other parents by their
    // object name, which is how the rows can say "TwoPart" for a control on a page and "gbone" for
    // one in a group box.
    QWidget* parent = widget->parentWidget();
    if (auto* page = dynamic_cast<TPage*>(parent))
        return QString::fromStdString(page->Caption());
    return parent->objectName();
}

} // namespace

// Compares the freshly opened window with fixed numbers: no test here answers a question, so
// positions, locks and visibility are those of question 1. A deliberate change to the layout has
// to be repeated in these numbers, often in several places, since the sizes of the form, notebook
// and pages depend on each other.
class tst_Layout : public QObject {
    Q_OBJECT

private slots:
    void windowIsFixedInSize();
    void controls_data();
    void controls();
    void notebookPagesInOrder();
    void radioItemsInOneColumn();
    void statusPanels();
    void bandsStackWithoutGaps();
};

void tst_Layout::windowIsFixedInSize()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    QCOMPARE(form.Caption(), "The Vorlance Test");
    QCOMPARE(form.size(), QSize(281, 238));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
}

void tst_Layout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QString>("parent");
    // Relative to the parent and not to the window, as QWidget::geometry gives it: Label1 is at 0,
    // 0 because it fills Panel6, which itself starts at 8, 88 on its page.
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("tabOrder");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    // Most controls are enabled and visible, so those two values have defaults. Visibility comes
    // last, which is why btnthree has to spell out that it is enabled before it can say that it is
    // hidden.
    const auto row = [](const char* name, const char* kind, const char* parent, QRect bounds, int tabOrder,
                        bool enabled = true, bool visible = true) {
        QTest::newRow(name) << name << kind << parent << bounds << tabOrder << enabled << visible;
    };
    // The bar closes the window exactly: 219 + 19 is the form height of 238, and its width is the
    // form width of 281.
    row("StatusBar1", "TStatusBar", "FrmMain", { 0, 219, 281, 19 }, 0);
    row("btnOne", "TButton", "FrmMain", { 16, 184, 75, 25 }, 1);
    row("btnTwo", "TButton", "FrmMain", { 192, 184, 75, 25 }, 2);
    row("Notebook1", "TNotebook", "FrmMain", { 8, 8, 265, 161 }, 3);
    // Hidden at the start, as question 1 is answered with the other two buttons. It sits in the
    // gap between them, from 104 to 179, while btnOne ends at 91 and btnTwo begins at 192.
    row("btnthree", "TButton", "FrmMain", { 104, 184, 75, 25 }, 4, true, false);
    row("Panel6", "TPanel", "Default", { 8, 88, 249, 65 }, 0);
    // The 0 in the rows for labels only fills the column; the test does not compare the tab order
    // of a label.
    row("Label1", "TLabel", "Panel6", { 0, 0, 249, 65 }, 0);
    row("gbone", "TGroupBox", "TwoPart", { 8, 0, 249, 73 }, 0);
    row("rgone", "TRadioGroup", "gbone", { 176, 8, 57, 57 }, 0);
    row("Panel2", "TPanel", "gbone", { 8, 16, 161, 49 }, 1);
    row("Label2", "TLabel", "Panel2", { 0, 0, 161, 49 }, 0);
    row("gbtwo", "TGroupBox", "TwoPart", { 8, 80, 249, 73 }, 1);
    // The bonus group and its label start locked, and so do opf1 and Label5 on the days page. They
    // open when the main part is set to Yes.
    row("rgtwo", "TRadioGroup", "gbtwo", { 176, 8, 57, 57 }, 0, false);
    row("Panel1", "TPanel", "gbtwo", { 8, 16, 161, 49 }, 1);
    row("Label3", "TLabel", "Panel1", { 0, 0, 161, 49 }, 0, false);
    row("Panel5", "TPanel", "ThreePart", { 0, 0, 265, 65 }, 0);
    row("Label6", "TLabel", "Panel5", { 0, 0, 265, 65 }, 0);
    row("cb1", "TCheckBox", "ThreePart", { 16, 88, 97, 17 }, 1);
    row("cb2", "TCheckBox", "ThreePart", { 16, 112, 97, 17 }, 2);
    row("cb3", "TCheckBox", "ThreePart", { 16, 136, 97, 17 }, 3);
    row("GroupBox1", "TGroupBox", "EditBox", { 8, 0, 249, 73 }, 0);
    row("RadioGroup1", "TRadioGroup", "GroupBox1", { 176, 8, 57, 57 }, 0);
    row("Panel3", "TPanel", "GroupBox1", { 8, 16, 161, 49 }, 1);
    row("Label4", "TLabel", "Panel3", { 0, 0, 161, 49 }, 0);
    row("GroupBox2", "TGroupBox", "EditBox", { 8, 80, 249, 73 }, 1);
    row("Panel4", "TPanel", "GroupBox2", { 8, 16, 161, 49 }, 0);
    row("Label5", "TLabel", "Panel4", { 0, 0, 161, 49 }, 0, false);
    row("opf1", "TOvcPictureField", "GroupBox2", { 184, 32, 26, 21 }, 1, false);
    row("Panel8", "TPanel", "LastPage", { 0, 0, 265, 161 }, 0);
}

// Checked on question 1, a plain question: FormCreate's first advance has
// changed nothing but texts yet.
void tst_Layout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kindName);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(int, tabOrder);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QuizWindow window;
    TFrmMain& form = window.form;
    // The search goes through all levels below the form, so controls on pages that are not showing
    // are found too.
    auto* widget = form.findChild<QWidget*>(name);
    QVERIFY(widget);
    // Checked before the other properties, with the names in the message, because a failed
    // comparison alone would not tell which class was wanted.
    QVERIFY2(kinds().at(kindName)(widget), qPrintable(name + " is not a " + kindName));
    QCOMPARE(parentName(widget), parent);
    QCOMPARE(widget->geometry(), bounds);
    auto* control = dynamic_cast<TControl*>(widget);
    if (kindName != "TLabel")
        QCOMPARE(control->TabOrder(), tabOrder);
    QCOMPARE(control->Enabled(), enabled);
    // This is the setting of the control itself and not whether it can be seen: rgone is expected
    // to be visible although its page is not the active one.
    QCOMPARE(control->Visible(), visible);
}

void tst_Layout::notebookPagesInOrder()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    QStringList pages;
    for (int i = 0; i < form.Notebook1->count(); ++i)
        pages << QString::fromStdString(static_cast<TPage*>(form.Notebook1->widget(i))->Caption());
    QCOMPARE(pages, (QStringList { "Default", "TwoPart", "ThreePart", "EditBox", "LastPage" }));
    QCOMPARE(form.Notebook1->ActivePage(), "Default");
    // Pages that are not showing must have their full size as well, the 265 by 161 of the
    // notebook, because the places of their controls are given relative to them.
    for (int i = 0; i < form.Notebook1->count(); ++i)
        QCOMPARE(form.Notebook1->widget(i)->geometry(), QRect(0, 0, 265, 161));
}

void tst_Layout::radioItemsInOneColumn()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    for (TRadioGroup* group : { form.rgone, form.rgtwo, form.RadioGroup1 }) {
        QCOMPARE(group->ItemCount(), 2);
        QCOMPARE(group->ItemButton(0)->text(), "Yes");
        QCOMPARE(group->ItemButton(1)->text(), "No");
        QCOMPARE(group->ItemButton(0)->geometry(), QRect(8, 14, 47, 19));
        // The second item begins where the first one ends, 14 + 19 = 33, and both fit in the 57 by
        // 57 group.
        QCOMPARE(group->ItemButton(1)->geometry(), QRect(8, 33, 47, 19));
        // Item 1 is No, so every group starts with the answer that earns nothing.
        QCOMPARE(group->ItemIndex(), 1);
        QVERIFY(group->title().isEmpty());
    }
}

void tst_Layout::statusPanels()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    QCOMPARE(form.StatusBar1->PanelCount(), 2);
    QLabel* question = form.StatusBar1->Panel(0).Handle();
    QLabel* score = form.StatusBar1->Panel(1).Handle();
    QCOMPARE(question->x(), 0);
    QCOMPARE(question->width(), 100);
    // The mask drops the vertical alignment bits, which would otherwise make the comparison fail.
    QCOMPARE(question->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(score->x(), 100);
    // The second panel takes all that is left after the first 100 pixels, up to the form width of
    // 281.
    QCOMPARE(score->x() + score->width(), 281);
    QCOMPARE(score->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QVERIFY(!form.StatusBar1->isSizeGripEnabled());
}

// Walks the labels from the top and adds up their heights, so each one must start exactly where
// the one before it ends. No height is fixed here, so a band may grow as long as those below it
// move down. The order of bandLabels has to be top to bottom for this to hold.
void tst_Layout::bandsStackWithoutGaps()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    int top = 0;
    for (TLabel* band : QuizDriver::bandLabels(form)) {
        QCOMPARE(band->x(), 0);
        QCOMPARE(band->y(), top);
        QCOMPARE(band->width(), 265);
        top += band->height();
    }
}

QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
