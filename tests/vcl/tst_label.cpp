// How a label paints: opaque, in its panel's colour in every state, under a
// dark scheme whose disabled window colour is set apart from the window's
// own (as KDE's Breeze Dark has it), so that a greyed label shows no box.

#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TPanel.h"

#include <QTest>

class tst_Label : public QObject {
    Q_OBJECT

private slots:
    void paintsItsPanelsColour_data();
    void paintsItsPanelsColour();
};

namespace {
const QColor face(42, 46, 50);
const QColor disabledFace(49, 54, 59);

QPalette darkScheme()
{
    QPalette palette(QColor(252, 252, 252), face);
    palette.setColor(QPalette::WindowText, QColor(252, 252, 252));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 116));
    palette.setColor(QPalette::Disabled, QPalette::Window, disabledFace);
    return palette;
}
}

void tst_Label::paintsItsPanelsColour_data()
{
    QTest::addColumn<bool>("labelEnabled");
    QTest::addColumn<bool>("panelEnabled");
    QTest::newRow("enabled") << true << true;
    QTest::newRow("disabled") << false << true;
    QTest::newRow("in a disabled panel") << true << false;
}

void tst_Label::paintsItsPanelsColour()
{
    QFETCH(bool, labelEnabled);
    QFETCH(bool, panelEnabled);
    TForm form;
    form.setPalette(darkScheme());
    form.SetClientSize(200, 100);
    auto* panel = new TPanel(&form);
    panel->SetBevelOuter(bvNone);
    panel->SetBounds({ 10, 10, 161, 49 });
    panel->SetCaption("Panel"); // centred, and covered by the label
    panel->SetEnabled(panelEnabled);
    auto* label = new TLabel(panel);
    label->SetAlign(alClient);
    label->SetWordWrap(true);
    label->SetCaption("Greyed");
    label->SetEnabled(labelEnabled);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QImage image = form.grab().toImage();
    QCOMPARE(image.pixelColor(2, 2), face);
    // Below the label's one line of text, the panel's colour alone: no box
    // in another colour, and no panel caption showing through.
    const QRect belowText(panel->mapTo(&form, QPoint(0, label->fontMetrics().height() + 2)),
        QPoint(panel->mapTo(&form, QPoint(panel->width() - 1, panel->height() - 1))));
    for (int y = belowText.top(); y <= belowText.bottom(); ++y) {
        for (int x = belowText.left(); x <= belowText.right(); ++x) {
            if (image.pixelColor(x, y) != face)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not the panel's %4")
                        .arg(x).arg(y).arg(image.pixelColor(x, y).name(), face.name())));
        }
    }
    // And the caption is drawn above that.
    const QRect textLine(panel->mapTo(&form, QPoint()), QSize(panel->width(), belowText.top() - panel->y()));
    bool drawn = false;
    for (int y = textLine.top(); y <= textLine.bottom() && !drawn; ++y) {
        for (int x = textLine.left(); x <= textLine.right() && !drawn; ++x)
            drawn = image.pixelColor(x, y) != face;
    }
    QVERIFY2(drawn, "no caption drawn");
}

QTEST_MAIN(tst_Label)
#include "tst_label.moc"
