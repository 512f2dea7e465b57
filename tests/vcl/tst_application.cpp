// The application object: its title, taken from the executable's name, and
// what happens when an event handler fails unexpectedly.

#include "common/BoxAnswerer.h"
#include "vcl/TApplication.h"
#include "vcl/TButton.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <stdexcept>

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void titleFromExecutable_data();
    void titleFromExecutable();
    void faultInHandlerIsReportedAndTheProgramGoesOn();
    void boxesTakeTheDesktopsFontAndTheFormKeepsItsFace_data();
    void boxesTakeTheDesktopsFontAndTheFormKeepsItsFace();
    // Last: once a signal has ended the program, it stays ending.
    void endSignalEndsTheEventLoopWithoutAskingTheForm_data();
    void endSignalEndsTheEventLoopWithoutAskingTheForm();
};

// The rows fix the order of the steps: drop the directory, cut at the first dot, then lower every
// character but the first. "/opt/v1.2/QuizProgram" becomes "QuizProgram" and then "Quizprogram";
// cutting first would have left "/opt/v1". An empty path gives an empty title.
void TestApplication::titleFromExecutable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case name with extension") << "QUIZ.EXE" << "Quiz";
    QTest::newRow("directory is dropped") << "/usr/games/vorlance" << "vorlance";
    QTest::newRow("cut at the first dot, not the last") << "./My.Quiz.Program" << "My";
    QTest::newRow("dot in a directory name is not a cut") << "/opt/v1.2/QuizProgram" << "Quizprogram";
    QTest::newRow("only the first character keeps its case") << "qUIZ" << "quiz";
    QTest::newRow("empty") << "" << "";
}

void TestApplication::titleFromExecutable()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(TApplication::TitleFromExecutable(path.toStdString())), title);
}

void TestApplication::faultInHandlerIsReportedAndTheProgramGoesOn()
{
    TForm form;
    form.SetClientSize(200, 100);
    // Declared after the form, so it is destroyed first and leaves the form's children; in the
    // other order the form would delete a button that lives on the stack.
    TButton button(&form);
    button.SetBounds({ 10, 10, 80, 25 });
    int clicks = 0;
    button.OnClick = [&clicks](TObject*) {
        // Counts before throwing, so only the first click fails and the second one shows that the
        // handler is still connected.
        if (++clicks == 1)
            throw std::runtime_error("The handler broke");
    };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Has to exist before the click, since a modal box can hold up the click until somebody
    // answers it.
    BoxAnswerer answerer;
    QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_COMPARE(answerer.seen().size(), 1);
    const BoxAnswerer::Seen& box = answerer.seen().front();
    // The title comes from the test's own executable name, so renaming the test program changes
    // the expected text.
    QCOMPARE(box.title, QStringLiteral("tst_application"));
    QCOMPARE(box.text, QStringLiteral("The handler broke"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList { "OK" });
    QVERIFY(box.centredOnScreen);
    QCOMPARE(clicks, 1);

    // The button and the program still work.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QVERIFY(form.isVisible());
    QVERIFY(answerer.noFurtherBox());
    QCOMPARE(answerer.seen().size(), 1);
}

void TestApplication::boxesTakeTheDesktopsFontAndTheFormKeepsItsFace_data()
{
    QTest::addColumn<int>("userPointSize"); // 0: the desktop's own font
    QTest::newRow("the desktop's font") << 0;
    QTest::newRow("a user's larger font") << 20;
}

void TestApplication::boxesTakeTheDesktopsFontAndTheFormKeepsItsFace()
{
    QFETCH(int, userPointSize);
    // The application font is shared by the whole process, so it is kept here to be put back once
    // the box has been shown.
    const QFont before = QApplication::font();
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (userPointSize) {
        // What a desktop's settings daemon hands the application when the
        // user picks a larger font.
        desktop.setPointSize(userPointSize);
        QApplication::setFont(desktop);
    }
    TForm form;
    // The negative size stands for a height in pixels, which the last check of this test reads
    // back as 11.
    form.SetFont({ "MS Sans Serif", -11 });
    form.SetClientSize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    BoxAnswerer answerer;
    Application->ShowException("A fault");
    // Restored ahead of the comparisons, because a failing QCOMPARE leaves the function at once
    // and later tests would inherit the larger font.
    QApplication::setFont(before);
    QCOMPARE(answerer.seen().size(), 1);
    const QFont boxFont = answerer.seen().front().font;

    QCOMPARE(boxFont.family(), desktop.family());
    QCOMPARE(boxFont.pointSize(), desktop.pointSize());
    // QFontInfo names the face that was really matched, while the form's QFont may only repeat the
    // requested one. The check therefore needs Liberation Sans Narrow to be available where the
    // test runs.
    QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("Liberation Sans Narrow"));
    QCOMPARE(form.font().pixelSize(), 11);
}

void TestApplication::endSignalEndsTheEventLoopWithoutAskingTheForm_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("modalBoxOpen");
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGINT") << SIGINT << false;
    QTest::newRow("SIGHUP") << SIGHUP << false;
    QTest::newRow("SIGTERM while an error box waits") << SIGTERM << true;
}

void TestApplication::endSignalEndsTheEventLoopWithoutAskingTheForm()
{
    QFETCH(int, signal);
    QFETCH(bool, modalBoxOpen);
    TForm form;
    form.SetClientSize(200, 100);
    bool asked = false;
    form.OnClose = [&asked](TObject*, TCloseAction&) { asked = true; };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    bool boxReturned = false;
    // A zero timer fires only once an event loop runs, so the signal is raised inside exec() and
    // not before it.
    QTimer::singleShot(0, &form, [&] {
        if (modalBoxOpen) {
            // Queued before the box opens, because critical() blocks in its own event loop, and
            // that loop is what runs this inner timer.
            QTimer::singleShot(0, [signal] { std::raise(signal); });
            QMessageBox::critical(&form, QStringLiteral("Fault"), QStringLiteral("Waiting"));
            // No answerer is at work in this test, so this line is reached only when the signal's
            // ending of the program also closes the box.
            boxReturned = true;
        } else {
            std::raise(signal);
        }
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!asked);
    // With a box open, its call must have returned before exec() did; without one the flag stays
    // false.
    QCOMPARE(boxReturned, modalBoxOpen);
    QVERIFY(Application->Ending());
}

// The application object builds the QApplication itself, as the program's
// entry does, so the test runs under it.
int main(int argc, char* argv[])
{
    // QTEST_MAIN would create a QApplication of its own, and a process can hold only one. The
    // object must outlive the test run, since the tests use it through the global Application.
    TApplication application(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
