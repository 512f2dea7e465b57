// The whole program as its entry runs it: the application object creates
// the quiz window and runs the event loop, a person answers all fifty
// questions for every point and clicks Close, and the loop ends. Run in the
// sanitizer build this is also the leak check of a full session, since
// LeakSanitizer looks at what is left when the program exits.

#include "common/QuizDriver.h"
#include "ui/Main.h"
#include "vcl/TApplication.h"

#include <QTest>
#include <QTimer>

class tst_Playthrough : public QObject {
    Q_OBJECT

private slots:
    void playsToTheEndAndCloses();
};

void tst_Playthrough::playsToTheEndAndCloses()
{
    QVERIFY(FrmMain);
    int finalQuestion = 0;
    int finalScore = -1;
    QString finalStatus;
    // The answers are given from inside the event loop that Run starts, as a
    // person's would be; Close then has to end that loop for Run to return.
    QTimer::singleShot(0, FrmMain, [&] {
        TFrmMain& form = *FrmMain;
        if (!QTest::qWaitForWindowExposed(&form))
            return Application->Terminate();
        while (form.questionNo() <= 50 && !QTest::currentTestFailed()) {
            const int before = form.questionNo();
            QuizDriver::answerForEveryPoint(form);
            if (form.questionNo() != before + 1)
                break;
        }
        finalQuestion = form.questionNo();
        finalScore = form.score();
        finalStatus = QString::fromStdString(form.StatusBar1->Panel(0).Text());
        if (finalQuestion == 51 && !QTest::currentTestFailed())
            QuizDriver::click(form.btnthree);
        else
            Application->Terminate();
    });
    Application->Run();
    QCOMPARE(finalQuestion, 51);
    QCOMPARE(finalStatus, "Test complete");
    QCOMPARE(finalScore, 310);
}

// The entry's own sequence, then the test in the event loop it starts.
int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(FrmMain);
    tst_Playthrough test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playthrough.moc"
