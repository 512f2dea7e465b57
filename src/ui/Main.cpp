/*
 * Runs a quiz by stepping QuestionNo through the script and keeping the points in Score.
 * QuestionNo picks the script entry both for scoring and for showing, so an answer has to be
 * scored before the number moves on. The answers have no copy of their own: the scoring code reads
 * them straight from the page's controls, including whether the bonus part is enabled. Each step
 * forward goes through NextQuestion, which updates the status bar, hands the entry to the show
 * method for its page kind and then renews the accessible descriptions.
 */
#include "ui/Main.h"

#include "FrmMainForm.h"
#include "quiz/QuestionScript.h"
#include "quiz/Scoring.h"
#include "quiz/SpokenText.h"
#include "quiz/StatusText.h"

TFrmMain* FrmMain = nullptr;

using Quiz::PageKind;

namespace {
// The notebook's pages are picked by name, both to activate one and to describe it, so the names
// Quiz::pageName gives must match those of the notebook's pages.
String pageOf(PageKind kind)
{
    return String(Quiz::pageName(kind));
}
}

TFrmMain::TFrmMain(TWinControl* owner)
    : TForm(owner)
{
    // Binding comes before DoCreate because the control pointers have no initial value, and
    // FormCreate leads into NextQuestion, which writes through them.
    bindControls(LoadFrmMainDefinition(*this));
    DoCreate();
}

// The names are matched exactly, case included ("btnthree", not "btnThree"), and the type asked
// for must fit the component. Find returns no null pointer, so the other methods use these members
// untested.
void TFrmMain::bindControls(const FrmMainComponents& components)
{
    StatusBar1 = components.Find<TStatusBar>("StatusBar1");
    btnOne = components.Find<TButton>("btnOne");
    btnTwo = components.Find<TButton>("btnTwo");
    btnthree = components.Find<TButton>("btnthree");
    Notebook1 = components.Find<TNotebook>("Notebook1");
    OvcController1 = components.Find<TOvcController>("OvcController1");
    Panel6 = components.Find<TPanel>("Panel6");
    Label1 = components.Find<TLabel>("Label1");
    gbone = components.Find<TGroupBox>("gbone");
    rgone = components.Find<TRadioGroup>("rgone");
    Panel2 = components.Find<TPanel>("Panel2");
    Label2 = components.Find<TLabel>("Label2");
    gbtwo = components.Find<TGroupBox>("gbtwo");
    rgtwo = components.Find<TRadioGroup>("rgtwo");
    Panel1 = components.Find<TPanel>("Panel1");
    Label3 = components.Find<TLabel>("Label3");
    Panel5 = components.Find<TPanel>("Panel5");
    Label6 = components.Find<TLabel>("Label6");
    cb1 = components.Find<TCheckBox>("cb1");
    cb2 = components.Find<TCheckBox>("cb2");
    cb3 = components.Find<TCheckBox>("cb3");
    GroupBox1 = components.Find<TGroupBox>("GroupBox1");
    RadioGroup1 = components.Find<TRadioGroup>("RadioGroup1");
    Panel3 = components.Find<TPanel>("Panel3");
    Label4 = components.Find<TLabel>("Label4");
    GroupBox2 = components.Find<TGroupBox>("GroupBox2");
    Panel4 = components.Find<TPanel>("Panel4");
    Label5 = components.Find<TLabel>("Label5");
    opf1 = components.Find<TOvcPictureField>("opf1");
    Panel8 = components.Find<TPanel>("Panel8");
    Label7 = components.Find<TLabel>("Label7");
    Label8 = components.Find<TLabel>("Label8");
    Label9 = components.Find<TLabel>("Label9");
    Label10 = components.Find<TLabel>("Label10");
    Label11 = components.Find<TLabel>("Label11");
    Label12 = components.Find<TLabel>("Label12");
    Label13 = components.Find<TLabel>("Label13");
    Label14 = components.Find<TLabel>("Label14");
}

void TFrmMain::FormCreate(TObject*)
{
    Score = 0;
    // Zero is the step before the first question: NextQuestion adds one before it looks up the
    // entry, so the quiz opens on question 1.
    QuestionNo = 0;
    NextQuestion();
}

void TFrmMain::FormClose(TObject*, TCloseAction& Action)
{
    Action = caFree;
}

void TFrmMain::btnOneClick(TObject*)
{
    // Scoring has to come first: NextQuestion moves QuestionNo on and may reset the two-part
    // answers that ScoreQuestion still needs.
    ScoreQuestion();
    NextQuestion();
}

// A No on a plain question earns nothing, so Score stays as it is.
void TFrmMain::btnTwoClick(TObject*)
{
    NextQuestion();
}

void TFrmMain::btnthreeClick(TObject*)
{
    // On the results step this same button reads "Close". Returning here keeps the click from also
    // scoring and advancing past the results.
    if (QuestionNo >= Quiz::ResultsStep) {
        Close();
        return;
    }
    ScoreQuestion();
    NextQuestion();
}

// Opens or locks the bonus part as the main answer changes. The choice in rgtwo is not touched, so
// its enabled state is what tells ScoreQuestion whether that choice was open to the user.
void TFrmMain::rgoneClick(TObject*)
{
    const bool unlocked = Quiz::isYes(rgone->ItemIndex());
    Label3->SetEnabled(unlocked);
    rgtwo->SetEnabled(unlocked);
    describeBonusUnlock(*rgone, unlocked);
}

void TFrmMain::RadioGroup1Click(TObject*)
{
    const bool unlocked = Quiz::isYes(RadioGroup1->ItemIndex());
    Label5->SetEnabled(unlocked);
    opf1->SetEnabled(unlocked);
    describeBonusUnlock(*RadioGroup1, unlocked);
}

// Item 0 is the Yes of the main part. Going back to No overwrites the description with an empty
// one, so the unlock message does not linger.
void TFrmMain::describeBonusUnlock(TRadioGroup& mainPart, bool unlocked)
{
    // Read with the Yes that unlocks it, so a screen reader tells it there.
    mainPart.SetItemDescription(0, unlocked ? Quiz::bonusUnlockedText() : String());
}

// Score must be up to date on entry, as the status bar and the descriptions are written from it.
// If the script has no entry for the new number, the status bar has already changed but the page
// stays as it was.
void TFrmMain::NextQuestion()
{
    ++QuestionNo;
    StatusBar1->Panel(0).SetText(Quiz::questionStatusText(QuestionNo));
    StatusBar1->Panel(1).SetText(Quiz::scoreStatusText(Score));

    const Quiz::Question* question = Quiz::questionAt(QuestionNo);
    if (!question)
        return;
    switch (question->page) {
    case PageKind::Default: {
        const Quiz::Question* previous = Quiz::questionAt(QuestionNo - 1);
        // A plain question after a two-part one gives true and brings back its page and the Yes
        // and No buttons; after another plain one, or with no previous entry, it gives false and
        // only the text changes.
        showYesNoQuestion(*question, previous && previous->page != PageKind::Default);
        break;
    }
    case PageKind::TwoPart: showTwoPartQuestion(*question); break;
    case PageKind::EditBox: showEditBoxQuestion(*question); break;
    case PageKind::ThreePart: showThreePartQuestion(*question); break;
    case PageKind::LastPage: showResults(*question); break;
    }
    describeQuestion(*question);
}

void TFrmMain::describeQuestion(const Quiz::Question& question)
{
    // A screen reader tells it with the page while no control has the focus,
    // or with the answer button that keeps it.
    Notebook1->Page(pageOf(question.page))->SetAccessibleDescription(Quiz::pageDescription(question, Score));
    // The buttons that are hidden get the text too, so it is right whichever of them ShowYesNo
    // leaves on view.
    const String about = Quiz::answerDescription(question, Score);
    for (TButton* button : { btnOne, btnTwo, btnthree })
        button->SetAccessibleDescription(about);
}

void TFrmMain::showYesNoQuestion(const Quiz::Question& question, bool pageChanges)
{
    // Between two plain questions the page and the buttons stay as they are.
    if (pageChanges)
        ShowYesNo(true);
    Label1->SetCaption(String(question.text));
    if (pageChanges)
        Notebook1->SetActivePage(pageOf(PageKind::Default));
}

void TFrmMain::showTwoPartQuestion(const Quiz::Question& question)
{
    // In full even after another two-part question: the page starts afresh.
    ResetTwoPart();
    ShowYesNo(false);
    Notebook1->SetActivePage(pageOf(PageKind::TwoPart));
    Label2->SetCaption(String(question.text));
    Label3->SetCaption(String(question.bonusText));
}

void TFrmMain::showEditBoxQuestion(const Quiz::Question& question)
{
    // Asked once, so the page is still as the form was built.
    ShowYesNo(false);
    Notebook1->SetActivePage(pageOf(PageKind::EditBox));
    Label4->SetCaption(String(question.text));
    Label5->SetCaption(String(question.bonusText));
}

void TFrmMain::showThreePartQuestion(const Quiz::Question& question)
{
    ShowYesNo(false);
    Notebook1->SetActivePage(pageOf(PageKind::ThreePart));
    Label6->SetCaption(String(question.text));
    cb1->SetCaption(String(question.boxTexts[0]));
    cb2->SetCaption(String(question.boxTexts[1]));
    cb3->SetCaption(String(question.boxTexts[2]));
}

void TFrmMain::showResults(const Quiz::Question& results)
{
    // Needed even though other pages hide Yes and No as well: the question before the results may
    // have been a plain one.
    ShowYesNo(false);
    // Told before the focused button becomes Close: a screen reader that
    // reads a renamed button at once (Orca 48) takes in its description
    // then, and would not tell a new description after.
    describeQuestion(results);
    btnthree->SetCaption("Close");
    Notebook1->SetActivePage(pageOf(PageKind::LastPage));
    // Listed from top to bottom, since position i takes entry i of resultBands, which must
    // therefore hold at least eight texts.
    const std::array<TLabel*, 8> bands { Label7, Label8, Label9, Label10, Label11, Label12, Label13, Label14 };
    for (std::size_t i = 0; i < bands.size(); ++i)
        bands[i]->SetCaption(String(Quiz::resultBands()[i]));
}

// Adds the points for the question on display without marking it as scored, so a second call
// before NextQuestion would add them again.
void TFrmMain::ScoreQuestion()
{
    const Quiz::Question* question = Quiz::questionAt(QuestionNo);
    if (!question)
        return;
    switch (question->page) {
    case PageKind::Default:
        Score += Quiz::defaultPoints(*question);
        break;
    case PageKind::TwoPart:
        // The enabled state goes along with both choices: after Yes, bonus Yes, then main part
        // back to No, rgtwo can still hold its Yes while being disabled.
        Score += Quiz::twoPartPoints(*question, { rgone->ItemIndex(), rgtwo->Enabled(), rgtwo->ItemIndex() });
        break;
    case PageKind::EditBox:
        ScoreEditBox();
        break;
    case PageKind::ThreePart:
        ScoreThreePart();
        break;
    case PageKind::LastPage:
        break;
    }
}

// The Yes/No pair and btnthree exclude each other: true shows the pair, false shows the single
// button.
void TFrmMain::ShowYesNo(bool Value)
{
    btnOne->SetVisible(Value);
    btnTwo->SetVisible(Value);
    btnthree->SetVisible(!Value);
}

// Index 1 is No in both groups. With the main part at No the bonus part has to start locked, the
// same state rgoneClick gives for that answer.
void TFrmMain::ResetTwoPart()
{
    rgone->SetItemIndex(1);
    rgtwo->SetItemIndex(1);
    rgtwo->SetEnabled(false);
    Label3->SetEnabled(false);
}

// Call only through ScoreQuestion, which has checked that the entry exists; the lookup here is
// dereferenced untested. The number in opf1 is passed even while the field is locked, together
// with the main choice.
void TFrmMain::ScoreEditBox()
{
    Score += Quiz::editBoxPoints(*Quiz::questionAt(QuestionNo), { RadioGroup1->ItemIndex(), opf1->AsInteger() });
}

// Relies on the same check in ScoreQuestion. The boxes go in the order their captions were set, so
// each state lines up with its entry in boxTexts.
void TFrmMain::ScoreThreePart()
{
    Score += Quiz::threePartPoints(*Quiz::questionAt(QuestionNo), { cb1->Checked(), cb2->Checked(), cb3->Checked() });
}
