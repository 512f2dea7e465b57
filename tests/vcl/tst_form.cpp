// What becomes of a form that is not the main one when it is closed: its
// OnClose handler's action decides, and the form stays its owner's to destroy.

#include "vcl/TButton.h"
#include "vcl/TForm.h"

#include <QPointer>
#include <QTest>
#include <QWindow>

class tst_Form : public QObject {
    Q_OBJECT

private slots:
    void closeActionDecides_data();
    void closeActionDecides();
};

void tst_Form::closeActionDecides_data()
{
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("minimised");
    QTest::newRow("no handler hides") << false << 0 << false << false;
    QTest::newRow("caNone keeps it open") << true << int(caNone) << true << false;
    QTest::newRow("caHide hides it") << true << int(caHide) << false << false;
    QTest::newRow("caFree hides it, its owner destroys it") << true << int(caFree) << false << false;
    QTest::newRow("caMinimize minimises it") << true << int(caMinimize) << true << true;
}

void tst_Form::closeActionDecides()
{
    QFETCH(bool, handled);
    QFETCH(int, action);
    QFETCH(bool, visible);
    QFETCH(bool, minimised);
    QPointer<TForm> form = new TForm;
    form->SetClientSize(200, 100);
    QPointer<TButton> button = new TButton(form);
    if (handled)
        form->OnClose = [action](TObject*, TCloseAction& chosen) { chosen = TCloseAction(action); };
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // As the window system asks, through the window's close request.
    form->windowHandle()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(form);
    QVERIFY(button);
    QCOMPARE(form->isVisible(), visible);
    QCOMPARE(form->isMinimized(), minimised);
    delete form;
}

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
