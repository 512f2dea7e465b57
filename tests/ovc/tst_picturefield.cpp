// The number field in a small window of its own: the field and a button
// beside it, driven with real key and mouse events.

#include "common/BoxAnswerer.h"
#include "common/WindowInput.h"
#include "ovc/TOvcPictureField.h"
#include "vcl/TButton.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A window holding the field, as the quiz window does, and a button to
// leave it for.
struct FieldWindow {
    // Declared first because the initialisers below take its address, and members are built in
    // declaration order; they are destroyed in reverse, so the controller goes before the form
    // does.
    TForm form;
    TOvcController controller { &form };
    TOvcPictureField* field = new TOvcPictureField(&form);
    TButton* button = new TButton(&form);
    // Counts OnClick calls of the button, so a test can tell that a click which was to take the
    // focus away never reached it.
    int clicks = 0;

    // Sets the field up with one position, the range 0 to 4 and the content "0". The digits 5 to 9
    // can therefore be typed but are out of range, and most of the refusal tests below rest on
    // that gap.
    FieldWindow()
    {
        form.SetClientSize(130, 40);
        field->SetController(&controller);
        field->SetDataType(pftInteger);
        field->SetPictureMask("i");
        field->SetMaxLength(1);
        field->SetRange(0, 4);
        field->SetAsInteger(0);
        field->SetBounds({ 8, 10, 26, 21 });
        button->SetBounds({ 48, 8, 75, 25 });
        button->SetCaption("Next");
        // The handler captures this, so a FieldWindow has to stay where it was built: a copied or
        // moved one would still count in the first object.
        button->OnClick = [this](TObject*) { ++clicks; };
        // Away from the screen's centre, so a box centred over the window
        // would not pass for one centred on the screen.
        form.move(0, 0);
    }

    // Needed before any test of the focus: hasFocus() is true only in the active window, and
    // windowHandle() is null until the window has been created. It waits for the activation and
    // returns false when that does not come.
    bool showActive() { return WindowInput::showActive(form); }

    // Into the field from the button with Shift+Tab, as a user would.
    bool tabIn()
    {
        // Putting the focus on the button first makes each call a real entry by key, also when the
        // field was visited before. The tests count on the content being selected afterwards, so
        // that the next character typed replaces it.
        button->setFocus(Qt::OtherFocusReason);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. The button and the field
        // are the only two stops, so Tab and Shift+Tab from the button both lead to the field.
        QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
        return field->hasFocus();
    }
};

// Finds the context menu without help from the field: a QMenu is a popup window and so is listed
// among the top-level widgets. Null means that no menu is showing, which the tests also use to
// wait for one to close.
QMenu* openMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A closed menu can still exist as a hidden widget, so visibility decides and not mere
        // presence.
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Compares the whole text with its mnemonic mark, so the cut item is found as "Cu&t" and not as
// "Cut". Null when no item has that text.
QAction* menuAction(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Mouse input as the window system delivers it, to the window under the
// pointer: the pointer moves there first, as a user's does.
void clickAt(QWidget& widget, QPoint at, Qt::MouseButton button)
{
    // The events go to the QWindow and not to the widget, so Qt picks the receiver itself and also
    // turns a right click into a context menu event, which a click sent straight to the widget
    // would not do. The window must have been shown, or there is no handle.
    QWindow* window = widget.window()->windowHandle();
    // The point comes in the widget's own coordinates and the window wants its own. For a menu,
    // which is its own window, the mapping changes nothing.
    const QPoint inWindow = widget.mapTo(widget.window(), at);
    QTest::mouseMove(window, inWindow);
    QTest::mouseClick(window, button, {}, inWindow);
}

void rightClick(QWidget& widget)
{
    // The tests look for the menu straight after this call, so the field has to show it without
    // blocking; a menu run in a nested event loop would hold the test inside the click.
    clickAt(widget, widget.rect().center(), Qt::RightButton);
}

void clickItem(QMenu& menu, QAction& item)
{
    // actionGeometry() is in the menu's coordinates, which is what clickAt expects, and is
    // meaningful only while the menu is laid out and showing.
    clickAt(menu, menu.actionGeometry(&item).center(), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data supplies
// the rows of the slot it is named after. Each test, and each row, builds a FieldWindow of its
// own, so no field state carries over. The clipboard and the application font are shared by the
// whole process, and a test that depends on them has to set them itself.
class tst_PictureField : public QObject {
    Q_OBJECT

private slots:
    void showsZeroFromCreation();
    void typedKeys_data();
    void typedKeys();
    void maxLengthBoundsTheEntry_data();
    void maxLengthBoundsTheEntry();
    void tabSelectsContent();
    void clickPlacesCaretAtNearerEdge_data();
    void clickPlacesCaretAtNearerEdge();
    void caretKeys_data();
    void caretKeys();
    void eraseKeys_data();
    void eraseKeys();
    void insertSwitchesMode();
    void restoreKeys_data();
    void restoreKeys();
    void restoreGoesBackToContentAtEntry();
    void enterAndEscStayInField_data();
    void enterAndEscStayInField();
    void pasteTakesOneAdmittedCharacter_data();
    void pasteTakesOneAdmittedCharacter();
    void contextMenuItems();
    void contextMenuRestores();
    void contextMenuTakesTheDesktopsFont();
    void exitCheck_data();
    void exitCheck();
    void exitOrders_data();
    void exitOrders();
    void refusedExitByEveryWay_data();
    void refusedExitByEveryWay();
    void eachAttemptGivesOneBox();
    void correctedEntryLeaves();
    void refusedExitKeepsWhatRestoreGoesBackTo();
    void losingActivationChecksNothing();
    void disabledFieldTakesNoFocus();
    void disabledFieldIsGreyOnWindowColour();
    void asInteger_data();
    void asInteger();
};

void tst_PictureField::showsZeroFromCreation()
{
    // The window is never shown here, so the zero has to be in place from the setup calls alone,
    // without a focus change or a paint.
    FieldWindow w;
    QCOMPARE(w.field->text(), QStringLiteral("0"));
    QCOMPARE(w.field->AsInteger(), 0);
}

void tst_PictureField::typedKeys_data()
{
    QTest::addColumn<bool>("selected"); // entered with Tab, content selected
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    QTest::newRow("digit replaces the selection") << true << "3" << "3";
    // The range is no matter for typing: 9 is above the upper bound of 4 and still goes in, to be
    // refused only when the field is left.
    QTest::newRow("nine admitted while typing") << true << "9" << "9";
    QTest::newRow("space admitted") << true << " " << " ";
    QTest::newRow("minus admitted") << true << "-" << "-";
    QTest::newRow("letter refused") << true << "a" << "0";
    QTest::newRow("plus refused") << true << "+" << "0";
    QTest::newRow("dot refused") << true << "." << "0";
    // The 3 replaces the selected "0" and fills the one position, so the 4 finds no room and "3"
    // stays.
    QTest::newRow("second digit refused") << true << "34" << "3";
    QTest::newRow("digit after the character refused") << false << "3" << "0";
    // The refused x must leave the selection alone; otherwise the 2 would find the position taken
    // and "0" would remain.
    QTest::newRow("letter then digit") << true << "x2" << "2";
}

void tst_PictureField::typedKeys()
{
    QFETCH(bool, selected);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    // End drops the selection and puts the caret after the "0", so a typed digit has neither
    // something to replace nor room to go.
    if (!selected)
        QTest::keyClick(w.field, Qt::Key_End);
    QTest::keyClicks(w.field, keys);
    QCOMPARE(w.field->text(), expected);
}

void tst_PictureField::maxLengthBoundsTheEntry_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("insertMode");
    QTest::addColumn<QString>("keys");    // typed after Tab
    QTest::addColumn<QString>("atStart"); // then typed after Home
    QTest::addColumn<QString>("expected");

    QTest::newRow("one: a second digit refused") << 1 << false << "34" << "" << "3";
    QTest::newRow("two: two digits") << 2 << false << "34" << "" << "34";
    QTest::newRow("two: a third digit refused") << 2 << false << "345" << "" << "34";
    QTest::newRow("three: sign and digits") << 3 << false << "-12" << "" << "-12";
    // The 1 replaces the selected "0". Home then puts the caret before it, and in overtype the 5
    // takes its place instead of moving it along, which gives "5" and not "51".
    QTest::newRow("two: overtype at the start") << 2 << false << "1" << "5" << "5";
    QTest::newRow("two: insert at the start") << 2 << true << "1" << "5" << "51";
    // Insert mode never pushes a character out: with "12" filling both positions the 5 is refused
    // and the content stays as it was.
    QTest::newRow("two full: insert refused") << 2 << true << "12" << "5" << "12";
}

void tst_PictureField::maxLengthBoundsTheEntry()
{
    QFETCH(int, maxLength);
    QFETCH(bool, insertMode);
    QFETCH(QString, keys);
    QFETCH(QString, atStart);
    QFETCH(QString, expected);
    FieldWindow w;
    // Overrides the length of 1 that the constructor set; the range stays 0 to 4, which does not
    // matter here because no row leaves the field.
    w.field->SetMaxLength(maxLength);
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    // Switching the mode must not drop the selection made on entry, since the first key of the
    // insert rows is still expected to replace the "0".
    if (insertMode)
        QTest::keyClick(w.field, Qt::Key_Insert);
    QTest::keyClicks(w.field, keys);
    QTest::keyClick(w.field, Qt::Key_Home);
    // With an empty string this types nothing, so the rows that only test the end of the content
    // pass through Home unchanged.
    QTest::keyClicks(w.field, atStart);
    QCOMPARE(w.field->text(), expected);
}

void tst_PictureField::tabSelectsContent()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    w.button->setFocus(Qt::OtherFocusReason);
    // Tab forward, where tabIn() goes backward: both directions have to select the content.
    QTest::keyClick(w.button, Qt::Key_Tab);
    QVERIFY(w.field->hasFocus());
    QCOMPARE(w.field->selectedText(), QStringLiteral("0"));
    QTest::keyClick(w.field, Qt::Key_2);
    QCOMPARE(w.field->text(), QStringLiteral("2"));
}

void tst_PictureField::clickPlacesCaretAtNearerEdge_data()
{
    QTest::addColumn<bool>("nearLeft");
    QTest::addColumn<int>("position");

    QTest::newRow("left of the character") << true << 0;
    QTest::newRow("right of the character") << false << 1;
}

void tst_PictureField::clickPlacesCaretAtNearerEdge()
{
    QFETCH(bool, nearLeft);
    QFETCH(int, position);
    FieldWindow w;
    QVERIFY(w.showActive());
    w.button->setFocus(Qt::OtherFocusReason);
    // Both points lie two pixels in from their edge: x = 2 has columns 0 and 1 outside it, and
    // width - 3 has width - 2 and width - 1.
    const QPoint at(nearLeft ? 2 : w.field->width() - 3, w.field->height() / 2);
    QTest::mouseClick(w.field, Qt::LeftButton, {}, at);
    QVERIFY(w.field->hasFocus());
    // Entry by mouse differs from entry by key: the click sets the caret and selects nothing.
    QVERIFY(!w.field->hasSelectedText());
    QCOMPARE(w.field->cursorPosition(), position);
}

void tst_PictureField::caretKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");

    QTest::newRow("left") << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("home") << 1 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 0 << int(Qt::Key_End) << 1;
    QTest::newRow("up acts as left") << 1 << int(Qt::Key_Up) << 0;
    QTest::newRow("down acts as right") << 0 << int(Qt::Key_Down) << 1;
}

void tst_PictureField::caretKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, position);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    // The start column is a caret position, reached with Home for 0 and End for 1. The key also
    // drops the selection from tabIn(), so the key under test moves a plain caret.
    QTest::keyClick(w.field, start == 0 ? Qt::Key_Home : Qt::Key_End);
    QTest::keyClick(w.field, Qt::Key(key));
    QCOMPARE(w.field->cursorPosition(), position);
    // Up and Down act as caret keys, so they must not step the number either.
    QCOMPARE(w.field->text(), QStringLiteral("0"));
}

void tst_PictureField::eraseKeys_data()
{
    QTest::addColumn<int>("caretKey");
    QTest::addColumn<int>("eraseKey");
    QTest::addColumn<QString>("expected");

    QTest::newRow("backspace after the character") << int(Qt::Key_End) << int(Qt::Key_Backspace) << "";
    QTest::newRow("delete before the character") << int(Qt::Key_Home) << int(Qt::Key_Delete) << "";
    // The last two rows press the key on the side where there is no character, so "0" has to
    // survive.
    QTest::newRow("backspace before the character") << int(Qt::Key_Home) << int(Qt::Key_Backspace) << "0";
    QTest::newRow("delete after the character") << int(Qt::Key_End) << int(Qt::Key_Delete) << "0";
}

void tst_PictureField::eraseKeys()
{
    QFETCH(int, caretKey);
    QFETCH(int, eraseKey);
    QFETCH(QString, expected);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    // Without this step the content would still be selected, and Backspace and Delete would both
    // erase it wherever the caret stood.
    QTest::keyClick(w.field, Qt::Key(caretKey));
    QTest::keyClick(w.field, Qt::Key(eraseKey));
    QCOMPARE(w.field->text(), expected);
}

void tst_PictureField::insertSwitchesMode()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    // The field starts in overtype; the Insert key switches it to insert mode and, pressed again,
    // back.
    QVERIFY(!w.field->insertMode());

    // Overtype: a digit before the character replaces it.
    QTest::keyClick(w.field, Qt::Key_Home);
    QTest::keyClick(w.field, Qt::Key_3);
    QCOMPARE(w.field->text(), QStringLiteral("3"));

    // Insert: the one position is taken, so the digit is refused.
    QTest::keyClick(w.field, Qt::Key_Insert);
    QVERIFY(w.field->insertMode());
    QTest::keyClick(w.field, Qt::Key_Home);
    QTest::keyClick(w.field, Qt::Key_2);
    QCOMPARE(w.field->text(), QStringLiteral("3"));

    QTest::keyClick(w.field, Qt::Key_Insert);
    QVERIFY(!w.field->insertMode());
    // No Home before this key: the 2 refused above must have left the caret at the start, or there
    // would be no character ahead of it to overtype.
    QTest::keyClick(w.field, Qt::Key_2);
    QCOMPARE(w.field->text(), QStringLiteral("2"));
}

void tst_PictureField::restoreKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("ctrl+z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
    QTest::newRow("alt+backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier);
}

void tst_PictureField::restoreKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    QTest::keyClick(w.field, Qt::Key_3);
    QCOMPARE(w.field->text(), QStringLiteral("3"));
    // Both key combinations go back to the content the field had when it was entered, here the "0"
    // that the 3 replaced.
    QTest::keyClick(w.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.field->text(), QStringLiteral("0"));
}

void tst_PictureField::restoreGoesBackToContentAtEntry()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    QTest::keyClick(w.field, Qt::Key_3);
    QTest::keyClick(w.field, Qt::Key_Tab);
    // Leaving with 3, which is in range, ends the first visit, so the next entry records "3" as
    // the content to go back to.
    QVERIFY(w.button->hasFocus());

    QVERIFY(w.tabIn());
    QTest::keyClick(w.field, Qt::Key_1);
    // Restore must give "3" from this visit's entry, neither the "0" of the first visit nor the
    // "1" just typed.
    QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.field->text(), QStringLiteral("3"));
}

// Keys that reach the window behind the field, as a refused key must not.
class KeyCounter : public QObject {
public:
    int presses = 0;

protected:
    // Installed on the form, it sees the key presses that the field ignores, because Qt passes an
    // ignored key event on to the parent widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A keyClick also sends a release; counting presses alone keeps the figure at one per key.
        if (event->type() == QEvent::KeyPress)
            ++presses;
        // False lets the event go on to the form, so the filter observes without changing what
        // happens.
        return false;
    }
};

void tst_PictureField::enterAndEscStayInField_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void tst_PictureField::enterAndEscStayInField()
{
    QFETCH(int, key);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    KeyCounter counter;
    w.form.installEventFilter(&counter);
    QTest::keyClick(w.field, Qt::Key(key));
    // Zero presses means the field accepted the key itself. With no clicks either, Enter has not
    // set off the button.
    QCOMPARE(counter.presses, 0);
    QCOMPARE(w.clicks, 0);
    QVERIFY(w.field->hasFocus());
    QCOMPARE(w.field->text(), QStringLiteral("0"));
}

void tst_PictureField::pasteTakesOneAdmittedCharacter_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one digit") << "3" << "3";
    QTest::newRow("first of two digits") << "39" << "3";
    // The paste goes through the text until it meets an admitted character: a and b are passed
    // over, 2 is taken, and c is never needed.
    QTest::newRow("letters skipped") << "ab2c" << "2";
    QTest::newRow("minus") << "x-" << "-";
    // With nothing to take, the selected "0" must not be erased in preparation for the paste.
    QTest::newRow("nothing admitted") << "abc" << "0";
    QTest::newRow("empty clipboard") << "" << "0";
}

void tst_PictureField::pasteTakesOneAdmittedCharacter()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    // Set in each row, since the clipboard outlives the test and would otherwise hold what the
    // previous row left there.
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(w.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.field->text(), expected);

    // With the one position taken and nothing selected, no paste is taken.
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    // End drops any selection. The expected contents are all one character long, so the field is
    // full, and none of them is "1", so a paste wrongly taken would show.
    QTest::keyClick(w.field, Qt::Key_End);
    QTest::keyClick(w.field, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(w.field->text(), expected);
}

void tst_PictureField::contextMenuItems()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    QTest::keyClick(w.field, Qt::Key_End); // nothing selected, content as on entry

    rightClick(*w.field);
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QStringList texts;
    for (QAction* action : menu->actions()) {
        // Separators are left out, so the comparison covers the items and their order but not the
        // grouping.
        if (!action->isSeparator())
            texts << action->text();
    }
    const QStringList expected { "&Restore", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All" };
    QCOMPARE(texts, expected);
    // Restore is off because the content is still what it was on entry; contextMenuRestores()
    // covers the case where it is on.
    QVERIFY(!menuAction(*menu, "&Restore")->isEnabled());
    QVERIFY(!menuAction(*menu, "Cu&t")->isEnabled());
    QVERIFY(!menuAction(*menu, "&Copy")->isEnabled());
    QVERIFY(!menuAction(*menu, "&Delete")->isEnabled());
    QVERIFY(menuAction(*menu, "Select &All")->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!openMenu());
    // The focus has to be back in the field before the next key, which would otherwise reach it in
    // a state no user could produce.
    QTRY_VERIFY(w.field->hasFocus());

    // With the content selected, the items that act on a selection are on.
    QTest::keyClick(w.field, Qt::Key_A, Qt::ControlModifier);
    rightClick(*w.field);
    // Looked up afresh, because the pointer from the first opening is not to be relied on once
    // that menu has closed.
    menu = openMenu();
    QVERIFY(menu);
    QVERIFY(menuAction(*menu, "Cu&t")->isEnabled());
    QVERIFY(menuAction(*menu, "&Copy")->isEnabled());
    QVERIFY(menuAction(*menu, "&Delete")->isEnabled());
    // Everything is selected already, so this item has nothing left to do.
    QVERIFY(!menuAction(*menu, "Select &All")->isEnabled());
    clickItem(*menu, *menuAction(*menu, "&Delete"));
    QTRY_VERIFY(!openMenu());
    // The field stays blank here; a blank turns into "0" only through the exit check.
    QCOMPARE(w.field->text(), QString());
}

void tst_PictureField::contextMenuTakesTheDesktopsFont()
{
    // A user's larger desktop font, as the desktop's settings hand it over.
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPointSize(20);
    // Set before the window is built, so that the form's own font, given next, is what keeps the
    // field from following it.
    QApplication::setFont(desktop);
    FieldWindow w;
    w.form.SetFont({ "MS Sans Serif", -11 });
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());

    rightClick(*w.field);
    QMenu* menu = openMenu();
    QVERIFY(menu);
    // Copied while the menu is open, since the menu may be gone by the time the font is compared.
    const QFont menuFont = menu->font();
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!openMenu());
    // Put back ahead of the comparisons, because a failing QCOMPARE returns at once and would
    // leave the large font to the tests that follow.
    QApplication::setFont(before);

    QCOMPARE(menuFont.pointSize(), 20);
    QCOMPARE(menuFont.family(), desktop.family());
    // The height of -11 given to the form means 11 pixels, and the field takes it from there: the
    // menu follows the desktop while the field follows its form.
    QCOMPARE(w.field->font().pixelSize(), 11);
}

void tst_PictureField::contextMenuRestores()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    QTest::keyClick(w.field, Qt::Key_4);

    rightClick(*w.field);
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QAction* restore = menuAction(*menu, "&Restore");
    // The 4 makes the content differ from the "0" on entry, which is what turns the item on.
    QVERIFY(restore && restore->isEnabled());
    clickItem(*menu, *restore);
    QTRY_VERIFY(!openMenu());
    QCOMPARE(w.field->text(), QStringLiteral("0"));
    QTRY_VERIFY(w.field->hasFocus());
}

void tst_PictureField::exitCheck_data()
{
    QTest::addColumn<QList<int>>("keys"); // typed after Tab selected the content
    QTest::addColumn<QString>("error");   // empty: the check passes
    QTest::addColumn<QString>("shown");   // the content afterwards

    const QString range = "Value is not within required range";
    const QString invalid = "Value is not valid for this field type";
    QTest::newRow("untouched zero") << QList<int> {} << "" << "0";
    QTest::newRow("lowest digit") << QList<int> { Qt::Key_0 } << "" << "0";
    QTest::newRow("upper bound") << QList<int> { Qt::Key_4 } << "" << "4";
    // A blank field passes the check and is rewritten as "0"; the next row expects the same of a
    // space.
    QTest::newRow("emptied shows zero") << QList<int> { Qt::Key_Delete } << "" << "0";
    QTest::newRow("space shows zero") << QList<int> { Qt::Key_Space } << "" << "0";
    QTest::newRow("just above range") << QList<int> { Qt::Key_5 } << range << "5";
    QTest::newRow("seven") << QList<int> { Qt::Key_7 } << range << "7";
    QTest::newRow("highest digit") << QList<int> { Qt::Key_9 } << range << "9";
    // A lone minus fails as a number before any range applies, hence the other message. As with
    // the range errors, the refused content stays for the user to correct.
    QTest::newRow("minus is not a number") << QList<int> { Qt::Key_Minus } << invalid << "-";
}

void tst_PictureField::exitCheck()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, error);
    QFETCH(QString, shown);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    for (int key : keys)
        QTest::keyClick(w.field, Qt::Key(key));

    // In place before the key that may raise a box, so that no box comes up unanswered.
    BoxAnswerer answerer;
    QTest::keyClick(w.field, Qt::Key_Tab);
    if (error.isEmpty()) {
        QVERIFY(w.button->hasFocus());
        // A box comes from the event loop after the key click has returned, so the count means
        // something only once this wait is over.
        QVERIFY(answerer.noFurtherBox());
        QCOMPARE(answerer.seen().size(), 0);
    } else {
        // Checked without waiting: the focus must be in the field as soon as the key click
        // returns, ahead of the box.
        QVERIFY(w.field->hasFocus());
        QTRY_COMPARE(answerer.seen().size(), 1);
        const BoxAnswerer::Seen& box = answerer.seen().front();
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text, error);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList { "OK" });
        QVERIFY(box.centredOnScreen);
        QTRY_VERIFY(w.field->hasFocus());
        // The form's own record of its focus widget has to name the field too, since that is where
        // Qt puts the focus when the window is next activated.
        QCOMPARE(w.form.focusWidget(), w.field);
    }
    QCOMPARE(w.field->text(), shown);
    QCOMPARE(w.clicks, 0);
}

// The steps of an exit order: a digit (or "-") typed over what is
// selected, "erase" (Backspace), "tab" (the Tab key), "ask" (the form asking
// through ValidateExit), "move" (the form or the code moving the focus to the
// button), "click" (on the button), "back" (Shift+Tab into the field) and
// "settle" (the event loop run until every box that comes is answered).
static void runExitStep(FieldWindow& w, BoxAnswerer& answerer, const QString& step)
{
    // The typing and Tab steps address the field directly, while "back" goes to whichever widget
    // has the focus, because it starts from the button. Apart from "settle", no step waits for the
    // boxes, so refusals in a row fall before the first box is dealt with.
    if (step == "erase")
        QTest::keyClick(w.field, Qt::Key_Backspace);
    else if (step == "tab")
        QTest::keyClick(w.field, Qt::Key_Tab);
    else if (step == "ask")
        w.field->ValidateExit();
    else if (step == "move")
        w.button->setFocus(Qt::TabFocusReason);
    else if (step == "click")
        QTest::mouseClick(w.button, Qt::LeftButton);
    else if (step == "back")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    else if (step == "settle") {
        // The condition does the waiting, so the body is empty: each turn gives another box the
        // chance to come, and 20 turns is the limit.
        for (int turn = 0; turn < 20 && !answerer.noFurtherBox(); ++turn) {
        }
        // The box just answered may still be closing, and the next step needs the window free of
        // it. A failure here returns from this function alone, and the caller carries on with its
        // next step.
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 1000));
    } else if (step.size() == 1)
        QTest::keyClick(w.field, step.front().toLatin1());
    else
        QFAIL(qPrintable("unknown step " + step));
}

void tst_PictureField::exitOrders_data()
{
    QTest::addColumn<QStringList>("steps"); // after Tab into the field, its content selected
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("focus"); // "field" or "button" at the end
    QTest::addColumn<QString>("shown");

    // Splits at each single space: "4 ask move settle" becomes the four steps "4", "ask", "move"
    // and "settle".
    const auto order = [](const char* steps) { return QString::fromLatin1(steps).split(' '); };
    // The approval given to "ask" has to carry over to the move that follows.
    QTest::newRow("asked and approved, the move passes") << order("4 ask move settle") << 0 << "button" << "4";
    QTest::newRow("asked and refused, no move") << order("7 ask settle") << 1 << "field" << "7";
    QTest::newRow("refused when asked, then on the move: one box") << order("7 ask move settle") << 1 << "field" << "7";
    // The 4 is approved, then erased and replaced by 7. The edit voids the approval, so the move
    // is checked anew and refused.
    QTest::newRow("edited after approval, checked again")
        << order("4 ask erase 7 move settle") << 1 << "field" << "7";
    // The first move uses the approval up. After coming back, the 9 is checked on its own and
    // refused with one box.
    QTest::newRow("an approval serves one move")
        << order("4 ask move back 9 tab settle") << 1 << "field" << "9";
    // The second Tab comes while the first refusal still waits for its box, so both share one. The
    // row with a "settle" between its two Tabs gives two.
    QTest::newRow("two refusals before the box: one box") << order("7 tab tab settle") << 1 << "field" << "7";
    QTest::newRow("refused by a click, then by Tab: one box") << order("7 click tab settle") << 1 << "field" << "7";
    QTest::newRow("refused, answered, refused again: two boxes")
        << order("7 tab settle tab settle") << 2 << "field" << "7";
    QTest::newRow("refused, answered, corrected: leaves")
        << order("7 tab settle erase 3 tab settle") << 1 << "button" << "3";
    // Approval also rewrites the blank as "0", so the move finds a valid number.
    QTest::newRow("emptied, approved: shows zero") << order("erase ask move settle") << 0 << "button" << "0";
}

// Whatever order the attempts to leave come in, each refusal that is not
// already being reported gives one box, and the focus ends where the last
// check sends it.
void tst_PictureField::exitOrders()
{
    QFETCH(QStringList, steps);
    QFETCH(int, boxes);
    QFETCH(QString, focus);
    QFETCH(QString, shown);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());

    BoxAnswerer answerer;
    // Every order ends in "settle", so the number of boxes is final when it is compared below.
    for (const QString& step : steps)
        runExitStep(w, answerer, step);
    QCOMPARE(answerer.seen().size(), boxes);
    // The two pointers have different classes, and the conditional needs a common type, hence the
    // cast to QWidget.
    QTRY_VERIFY((focus == "field" ? static_cast<QWidget*>(w.field) : w.button)->hasFocus());
    QCOMPARE(w.field->text(), shown);
    // This holds for the order with a "click" step as well: the refused click never becomes an
    // OnClick.
    QCOMPARE(w.clicks, 0);
}

void tst_PictureField::refusedExitByEveryWay_data()
{
    QTest::addColumn<QString>("way");

    QTest::newRow("tab") << "tab";
    QTest::newRow("shift+tab") << "backtab";
    QTest::newRow("focus set by code") << "setFocus";
    QTest::newRow("click on the button") << "click";
    QTest::newRow("form asks first") << "form";
}

// However the focus is asked to move, one refusal gives one box, the focus
// stays in the field and a click that asked for the move is lost.
void tst_PictureField::refusedExitByEveryWay()
{
    QFETCH(QString, way);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    // 7 is above the upper bound of 4, so each way of leaving meets the same range refusal.
    QTest::keyClick(w.field, Qt::Key_7);

    BoxAnswerer answerer;
    if (way == "tab") {
        QTest::keyClick(w.field, Qt::Key_Tab);
    } else if (way == "backtab") {
        QTest::keyClick(w.field, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (way == "setFocus") {
        w.button->setFocus(Qt::OtherFocusReason);
    } else if (way == "click") {
        QTest::mouseClick(w.button, Qt::LeftButton);
    } else {
        // What the form does before a move: ask, and move only when allowed.
        if (w.field->ValidateExit())
            w.button->setFocus(Qt::TabFocusReason);
    }
    // Tested at once and again after the box: the field must not lose the focus to the attempt,
    // nor fail to get it back when the box closes.
    QVERIFY(w.field->hasFocus());
    QTRY_COMPARE(answerer.seen().size(), 1);
    QTRY_VERIFY(w.field->hasFocus());
    // The first wait ends as soon as one box has been seen; this one allows for a second, which
    // the repeated count would then reveal.
    QVERIFY(answerer.noFurtherBox());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(w.field->text(), QStringLiteral("7"));
    QCOMPARE(w.clicks, 0);
}

void tst_PictureField::eachAttemptGivesOneBox()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    QTest::keyClick(w.field, Qt::Key_Minus);

    BoxAnswerer answerer;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        QTest::keyClick(w.field, Qt::Key_Tab);
        // Each box is answered before the next Tab, so each attempt is a refusal of its own: the
        // count goes 1, 2, 3 in step with the loop.
        QTRY_COMPARE(answerer.seen().size(), attempt);
        QTRY_VERIFY(w.field->hasFocus());
        QVERIFY(answerer.noFurtherBox());
        QCOMPARE(answerer.seen().size(), attempt);
    }
    QCOMPARE(answerer.seen().back().text, QStringLiteral("Value is not valid for this field type"));
}

void tst_PictureField::correctedEntryLeaves()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    QTest::keyClick(w.field, Qt::Key_7);

    BoxAnswerer answerer;
    QTest::keyClick(w.field, Qt::Key_Tab);
    QTRY_COMPARE(answerer.seen().size(), 1);
    QTRY_VERIFY(w.field->hasFocus());

    // Removes the 7 whether it is selected or the caret stands after it, which makes room for the
    // 4 in a field of one position.
    QTest::keyClick(w.field, Qt::Key_Backspace);
    QTest::keyClick(w.field, Qt::Key_4);
    QTest::keyClick(w.field, Qt::Key_Tab);
    QVERIFY(w.button->hasFocus());
    QCOMPARE(w.field->text(), QStringLiteral("4"));
    QCOMPARE(w.field->AsInteger(), 4);
    QVERIFY(answerer.noFurtherBox());
    // Still the one box from the refusal of the 7; leaving with 4 adds none.
    QCOMPARE(answerer.seen().size(), 1);
}

// The focus coming back after a refusal is not a new visit of the field.
void tst_PictureField::refusedExitKeepsWhatRestoreGoesBackTo()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    QTest::keyClick(w.field, Qt::Key_6);

    BoxAnswerer answerer;
    w.button->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(answerer.seen().size(), 1);
    QTRY_VERIFY(w.field->hasFocus());
    QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
    // Had the return of the focus counted as an entry, the content to go back to would now be "6".
    QCOMPARE(w.field->text(), QStringLiteral("0"));
}

void tst_PictureField::losingActivationChecksNothing()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    // Out of range on purpose: were the field checked when its window loses activation, the 8
    // would raise a box.
    QTest::keyClick(w.field, Qt::Key_8);

    BoxAnswerer answerer;
    QWidget other;
    other.setGeometry(300, 300, 100, 50);
    QVERIFY(WindowInput::showActive(other));
    QVERIFY(answerer.noFurtherBox());
    QCOMPARE(answerer.seen().size(), 0);

    // The way back is tested as well: the focus returns to the field with the 8 untouched, and
    // that must not start a check either.
    QVERIFY(w.showActive());
    QTRY_VERIFY(w.field->hasFocus());
    QCOMPARE(w.field->text(), QStringLiteral("8"));
    QVERIFY(answerer.noFurtherBox());
    QCOMPARE(answerer.seen().size(), 0);
}

void tst_PictureField::disabledFieldTakesNoFocus()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    QTest::keyClick(w.field, Qt::Key_3);
    QTest::keyClick(w.field, Qt::Key_Tab);
    QVERIFY(w.button->hasFocus());

    w.field->SetEnabled(false);
    // The field is the button's only neighbour in the tab order, so with it disabled Tab has
    // nowhere to go.
    QTest::keyClick(w.button, Qt::Key_Tab);
    QVERIFY(!w.field->hasFocus());
    QTest::mouseClick(w.field, Qt::LeftButton);
    QVERIFY(!w.field->hasFocus());
    QCOMPARE(w.field->text(), QStringLiteral("3"));
    // Being disabled does not change what the field holds or reports.
    QCOMPARE(w.field->AsInteger(), 3);
}

void tst_PictureField::disabledFieldIsGreyOnWindowColour()
{
    FieldWindow w;
    QVERIFY(w.showActive());
    w.field->SetEnabled(false);
    const QImage image = w.field->grab().toImage();

    // An empty spot right of the character shows the window colour.
    const QColor window = QApplication::palette().color(QPalette::Active, QPalette::Base);
    QCOMPARE(image.pixelColor(image.width() - 5, image.height() / 2), window);

    // The character is drawn, and in grey, not in the normal text colour.
    const QColor text = QApplication::palette().color(QPalette::Active, QPalette::Text);
    // Starts at the lightest grey value, so any darker pixel replaces it. The scan covers the left
    // half, where the character stands, and keeps 2 pixels off the left edge and 3 off the top and
    // bottom, so that pixels along the edges do not count.
    int darkest = 255;
    for (int x = 2; x < image.width() / 2; ++x) {
        for (int y = 3; y < image.height() - 3; ++y)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    // Something darker than the background proves that the character is drawn at all.
    QVERIFY(darkest < qGray(window.rgb()));
    // The darkest pixel has to be more than 40 levels lighter than normal text: with black text,
    // at 0, it must be 41 or higher.
    QVERIFY(darkest > qGray(text.rgb()) + 40);
}

void tst_PictureField::asInteger_data()
{
    QTest::addColumn<int>("key"); // typed over the selected content; 0: erased
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << int(Qt::Key_0) << 0;
    QTest::newRow("one") << int(Qt::Key_1) << 1;
    QTest::newRow("upper bound") << int(Qt::Key_4) << 4;
    // A number outside the range reads as 0 and not as itself or as the nearest bound: 5 does not
    // give 4.
    QTest::newRow("above range") << int(Qt::Key_5) << 0;
    QTest::newRow("highest digit") << int(Qt::Key_9) << 0;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 0;
    QTest::newRow("space") << int(Qt::Key_Space) << 0;
    // Delete erases the selected "0", and the empty field still reads as 0.
    QTest::newRow("blank") << int(Qt::Key_Delete) << 0;
}

void tst_PictureField::asInteger()
{
    QFETCH(int, key);
    QFETCH(int, value);
    FieldWindow w;
    QVERIFY(w.showActive());
    QVERIFY(w.tabIn());
    BoxAnswerer answerer;
    QTest::keyClick(w.field, Qt::Key(key));
    // Read while the field still has the focus, so the value comes from content that no exit check
    // has seen or corrected.
    QCOMPARE(int(w.field->AsInteger()), value);
    // Reading is silent and the same while the field is disabled; being
    // disabled is no attempt to leave, so no box either.
    w.field->SetEnabled(false);
    // Qt takes the focus away from a widget that is disabled, so the field loses it here with
    // content that may be invalid, and must not treat that as an exit.
    QCOMPARE(int(w.field->AsInteger()), value);
    QVERIFY(answerer.noFurtherBox());
    QCOMPARE(answerer.seen().size(), 0);
}

// Supplies main(): it creates the QApplication that the widgets need and runs the slots. The moc
// output is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(tst_PictureField)
#include "tst_picturefield.moc"
