// The window's placement driven through the orders of events that real
// window managers produce, without one: what the machine asks of its window
// (geometry, size, states) and the state it reaches. A 1024x768 screen, a
// window fixed at 281x238, centred; a frame of 4, 30, 4, 4 (left, top,
// right, bottom) where one is told.

#include "private/windowsystem/WindowPlacement.h"

#include <QTest>

namespace {

const QSize fixedSize(281, 238);
// Adds 8 to the width and 34 to the height, so the framed window measures 289 by 272.
const QMargins frame(4, 30, 4, 4);
// Has no side or bottom borders, so a placement worked out with it differs from one worked out
// with the ordinary frame.
const QMargins maximisedFrame(0, 30, 0, 0);
// Without a frame the client area itself is centred: (1024 - 281) / 2 = 371 and (768 - 238) / 2 =
// 265, rounded down.
const QString unframedCentre = "centre 371,265"; // placed by its centre
const QString framedCentre = "geometry 371,278"; // the frame centred: (1024 - 289) / 2 + 4, (768 - 272) / 2 + 30

// Records what the machine asks, one line a request.
class RecordedWindow : public PlacedWindow {
public:
    // The two ways of placing are logged under different words, so a row also fixes which of them
    // was used and not just the position.
    void askCentredAt(const QRect& client) override { place("centre", client); }
    void askGeometry(const QRect& client) override { place("geometry", client); }
    void fixSize(const QSize& size) override
    {
        fixed = true;
        asked << QString("fix %1x%2").arg(size.width()).arg(size.height());
    }
    // Logged apart from fixSize but equal to it for the flag: either way the window is held to its
    // size.
    void keepSize(const QSize& size) override
    {
        fixed = true;
        asked << QString("keep %1x%2").arg(size.width()).arg(size.height());
    }
    void releaseSize() override
    {
        fixed = false;
        asked << "release";
    }
    void askStates(Qt::WindowStates states) override { asked << "states " + statesName(states); }

    // The order of the checks matters when several states are set at once: full screen hides
    // maximised, and maximised hides minimised.
    static QString statesName(Qt::WindowStates states)
    {
        if (states & Qt::WindowFullScreen)
            return "full";
        if (states & Qt::WindowMaximized)
            return "max";
        if (states & Qt::WindowMinimized)
            return "min";
        return "normal";
    }

    QStringList asked;
    // Starts true because the placement logs no request for the size it is given at the start.
    // Rows that log only a placement still expect the size to be fixed at the end.
    bool fixed = true;

private:
    void place(const char* how, const QRect& client)
    {
        // Each placement must carry the fixed size, also after a restore. On a mismatch the macro
        // marks the test failed and leaves only this helper, so the request is then missing from
        // the list too.
        QCOMPARE(client.size(), fixedSize);
        asked << QString("%1 %2,%3").arg(how).arg(client.x()).arg(client.y());
    }
};

// The reverse of statesName for the states in the rows. Names it does not know give the normal
// state, so a misspelt event in a row would pass as "normal".
Qt::WindowStates statesNamed(const QString& name)
{
    if (name == "full")
        return Qt::WindowFullScreen;
    if (name == "max")
        return Qt::WindowMaximized;
    if (name == "min")
        return Qt::WindowMinimized;
    return Qt::WindowNoState;
}

using State = WindowPlacement::State;

} // namespace

class tst_Placement : public QObject {
    Q_OBJECT

private slots:
    void eventOrders_data();
    void eventOrders();
};

// Each event of a row: "show" (no frame told yet), "show-framed" (the frame
// told before the map), "expose", "STATE" (the desktop tells the state now,
// with the frame: normal, max, min, full), "grow" (resized to the screen),
// "shrink" (resized to the fixed size), "normal-maximised-frame" (the normal
// state told with the frame of the maximised window, as Qt reports a
// restore under openbox).
void tst_Placement::eventOrders_data()
{
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<State>("reached");

    // The size must be let go first, as a window held to a fixed size cannot fill the screen. The
    // normal state is then asked before the maximised one; a desktop that reports both back
    // produces the echo named in the rows.
    const QStringList maximising { "release", "states normal", "states max" };
    QTest::newRow("frame told before the map") << false << QStringList { "show-framed", "expose", "normal" }
                                               << QStringList { framedCentre } << State::Normal;
    // A frame told after the window is exposed does not lead to a second placement.
    QTest::newRow("frame told after the exposure")
        << false << QStringList { "show", "expose", "normal" } << QStringList { unframedCentre } << State::Normal;
    QTest::newRow("no frame at all") << false << QStringList { "show", "expose" } << QStringList { unframedCentre }
                                     << State::Normal;
    QTest::newRow("maximised before the map, echo, grown")
        << false << QStringList { "show", "max", "expose", "normal", "max", "grow" }
        << QStringList { unframedCentre } + maximising << State::Maximised;
    QTest::newRow("maximised before the map, no echo, grown")
        << false << QStringList { "show", "max", "expose", "grow" } << QStringList { unframedCentre } + maximising
        << State::Maximised;
    QTest::newRow("maximised, grown before the echo's end")
        << false << QStringList { "show", "max", "expose", "normal", "grow", "max" }
        << QStringList { unframedCentre } + maximising << State::Maximised;
    // The first "normal" is part of the echo and must not count as a restore; the one after "max"
    // is. The window then gets its size back and is placed again, now with the frame, which is
    // known by then.
    QTest::newRow("restored before grown")
        << false << QStringList { "show", "max", "expose", "normal", "max", "normal" }
        << QStringList { unframedCentre } + maximising + QStringList { "fix 281x238", framedCentre } << State::Normal;
    QTest::newRow("maximised start, restored")
        << false << QStringList { "show", "max", "expose", "grow", "normal" }
        << QStringList { unframedCentre } + maximising + QStringList { "fix 281x238", framedCentre } << State::Normal;
    QTest::newRow("maximised start, restored, then back at its size")
        << false << QStringList { "show", "max", "expose", "grow", "normal", "shrink" }
        << QStringList { unframedCentre } + maximising + QStringList { "fix 281x238", framedCentre } << State::Normal;
    // The frame told with the restore must not be used for the placement. It would give y = (768 -
    // 268) / 2 + 30 = 280, while the expected 278 comes from the frame told at the start.
    QTest::newRow("maximised start, restored with the frame it had maximised")
        << false << QStringList { "show-framed", "max", "expose", "grow", "normal-maximised-frame" }
        << QStringList { framedCentre } + maximising + QStringList { "fix 281x238", framedCentre } << State::Normal;
    QTest::newRow("minimised launch, then restored")
        << false << QStringList { "show-framed", "min", "normal", "expose" } << QStringList { framedCentre }
        << State::Normal;
    QTest::newRow("full screen refused")
        << false << QStringList { "show", "expose", "full", "normal" }
        << QStringList { unframedCentre, "fix 281x238", "states normal" } << State::Normal;
    QTest::newRow("full screen before the map")
        << false << QStringList { "show", "full", "expose" }
        << QStringList { unframedCentre, "fix 281x238", "states normal" } << State::Normal;
    // Each of the four events after the exposure renews the size, which gives four "keep" lines,
    // but only the first asks for the normal state. Asking each time could go on for ever with a
    // desktop that insists.
    QTest::newRow("kept full screen on Wayland: asked back once, kept at its size")
        << true << QStringList { "show", "expose", "full", "grow", "full", "grow" }
        << QStringList { unframedCentre, "states normal", "keep 281x238", "keep 281x238", "keep 281x238", "keep 281x238" }
        << State::Normal;
    // Leaving full screen makes the next entry count as new, so the normal state is asked for once
    // more.
    QTest::newRow("full screen on Wayland, left, then again")
        << true << QStringList { "show", "expose", "full", "normal", "full" }
        << QStringList { unframedCentre, "states normal", "keep 281x238", "states normal", "keep 281x238" }
        << State::Normal;
    // The request alone does not end the matter: until the desktop tells the normal state, the
    // machine stays in Unmaximising with the size let go, even when the window grows.
    QTest::newRow("maximised on Wayland: asked back")
        << true << QStringList { "show", "expose", "max", "grow" }
        << QStringList { unframedCentre, "release", "states normal" } << State::Unmaximising;
    // Once back to normal only the size is fixed again. No new position is asked for, unlike the
    // restores in the rows above.
    QTest::newRow("maximised on Wayland, back")
        << true << QStringList { "show", "expose", "max", "normal" }
        << QStringList { unframedCentre, "release", "states normal", "fix 281x238" } << State::Normal;
}

void tst_Placement::eventOrders()
{
    QFETCH(bool, wayland);
    QFETCH(QStringList, events);
    QFETCH(QStringList, asked);
    QFETCH(State, reached);

    // Declared before the placement, which works on it by reference, and therefore destroyed after
    // it.
    RecordedWindow window;
    WindowPlacement placement(window, wayland);
    // Centring and the fixed size are set before the first event, since the show event already
    // asks for a position.
    placement.setCentred(true);
    placement.setFixedSize(fixedSize);
    const ScreenArea screen { QRect(0, 0, 1024, 768), 1 };
    // The state told last. An exposure passes it on, so in "show, max, expose" the exposure
    // reports a maximised window; the assignments inside the calls below keep it current.
    Qt::WindowStates now;
    for (const QString& event : events) {
        if (event == "show")
            placement.shown(screen, fixedSize, std::nullopt);
        else if (event == "show-framed")
            placement.shown(screen, fixedSize, frame);
        else if (event == "expose")
            placement.exposed(now);
        else if (event == "grow")
            placement.resized(QSize(1016, 734), maximisedFrame);
        else if (event == "shrink")
            placement.resized(fixedSize, frame);
        else if (event == "normal-maximised-frame")
            placement.stateChanged(now = Qt::WindowNoState, maximisedFrame);
        else
            placement.stateChanged(now = statesNamed(event), frame);
    }
    // Compares the complete list in order, so a superfluous or repeated request fails a row just
    // as a missing one does.
    QCOMPARE(window.asked, asked);
    QCOMPARE(placement.state(), reached);
    // The fixed size is let go only while the window is, or is to be,
    // maximised.
    const bool maximisedState = reached == State::Maximised || reached == State::Unmaximising;
    QCOMPARE(window.fixed, !maximisedState);
}

// Only needs a core application, as no real window is involved, so it runs without a display.
// Creating a widget here would require QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_Placement)
#include "tst_placement.moc"
