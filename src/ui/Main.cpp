#include "ui/Main.h"

#include "FrmMainForm.h"
#include "quiz/QuestionScript.h"
#include "quiz/Scoring.h"
#include "quiz/SpokenText.h"
#include "quiz/StatusText.h"

TFrmMain* FrmMain = nullptr;

using Quiz::PageKind;

namespace {
String pageOf(PageKind kind)
{
    return String(Quiz::pageName(kind));
}
}

TFrmMain::TFrmMain(TWinControl* owner)
    : TForm(owner)
{
    LoadFrmMainDefinition(*this);
    bindControls();
    DoCreate();
}

void TFrmMain::bindControls()
{
    StatusBar1 = FindControl<TStatusBar>("StatusBar1");
    btnOne = FindControl<TButton>("btnOne");
    btnTwo = FindControl<TButton>("btnTwo");
    btnthree = FindControl<TButton>("btnthree");
    Notebook1 = FindControl<TNotebook>("Notebook1");
    OvcController1 = FindComponent<TOvcController>("OvcController1");
    Panel6 = FindControl<TPanel>("Panel6");
    Label1 = FindControl<TLabel>("Label1");
    gbone = FindControl<TGroupBox>("gbone");
    rgone = FindControl<TRadioGroup>("rgone");
    Panel2 = FindControl<TPanel>("Panel2");
    Label2 = FindControl<TLabel>("Label2");
    gbtwo = FindControl<TGroupBox>("gbtwo");
    rgtwo = FindControl<TRadioGroup>("rgtwo");
    Panel1 = FindControl<TPanel>("Panel1");
    Label3 = FindControl<TLabel>("Label3");
    Panel5 = FindControl<TPanel>("Panel5");
    Label6 = FindControl<TLabel>("Label6");
    cb1 = FindControl<TCheckBox>("cb1");
    cb2 = FindControl<TCheckBox>("cb2");
    cb3 = FindControl<TCheckBox>("cb3");
    GroupBox1 = FindControl<TGroupBox>("GroupBox1");
    RadioGroup1 = FindControl<TRadioGroup>("RadioGroup1");
    Panel3 = FindControl<TPanel>("Panel3");
    Label4 = FindControl<TLabel>("Label4");
    GroupBox2 = FindControl<TGroupBox>("GroupBox2");
    Panel4 = FindControl<TPanel>("Panel4");
    Label5 = FindControl<TLabel>("Label5");
    opf1 = FindControl<TOvcPictureField>("opf1");
    Panel8 = FindControl<TPanel>("Panel8");
    Label7 = FindControl<TLabel>("Label7");
    Label8 = FindControl<TLabel>("Label8");
    Label9 = FindControl<TLabel>("Label9");
    Label10 = FindControl<TLabel>("Label10");
    Label11 = FindControl<TLabel>("Label11");
    Label12 = FindControl<TLabel>("Label12");
    Label13 = FindControl<TLabel>("Label13");
    Label14 = FindControl<TLabel>("Label14");
}

void TFrmMain::FormCreate(TObject*)
{
    Score = 0;
    QuestionNo = 0;
    NextQuestion();
}

void TFrmMain::FormClose(TObject*, TCloseAction& Action)
{
    Action = caFree;
}

void TFrmMain::btnOneClick(TObject*)
{
    ScoreQuestion();
    NextQuestion();
}

void TFrmMain::btnTwoClick(TObject*)
{
    NextQuestion();
}

void TFrmMain::btnthreeClick(TObject*)
{
    if (QuestionNo >= Quiz::ResultsStep) {
        Close();
        return;
    }
    ScoreQuestion();
    NextQuestion();
}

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

void TFrmMain::describeBonusUnlock(TRadioGroup& mainPart, bool unlocked)
{
    // Read with the Yes that unlocks it, so a screen reader tells it there.
    mainPart.SetItemDescription(0, unlocked ? Quiz::bonusUnlockedText() : String());
}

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
        showYesNoQuestion(*question, previous && previous->page != PageKind::Default);
        break;
    }
    case PageKind::TwoPart: showTwoPartQuestion(*question); break;
    case PageKind::EditBox: showEditBoxQuestion(*question); break;
    case PageKind::ThreePart: showThreePartQuestion(*question); break;
    case PageKind::LastPage: showResults(); break;
    }
    describeQuestion(*question);
}

void TFrmMain::describeQuestion(const Quiz::Question& question)
{
    // A screen reader tells it with the page while no control has the focus,
    // or with the answer button that keeps it.
    Notebook1->Page(pageOf(question.page))->SetAccessibleDescription(Quiz::pageDescription(question, Score));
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

void TFrmMain::showResults()
{
    ShowYesNo(false);
    btnthree->SetCaption("Close");
    Notebook1->SetActivePage(pageOf(PageKind::LastPage));
    const std::array<TLabel*, 8> bands { Label7, Label8, Label9, Label10, Label11, Label12, Label13, Label14 };
    for (std::size_t i = 0; i < bands.size(); ++i)
        bands[i]->SetCaption(String(Quiz::resultBands()[i]));
}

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

void TFrmMain::ShowYesNo(bool Value)
{
    btnOne->SetVisible(Value);
    btnTwo->SetVisible(Value);
    btnthree->SetVisible(!Value);
}

void TFrmMain::ResetTwoPart()
{
    rgone->SetItemIndex(1);
    rgtwo->SetItemIndex(1);
    rgtwo->SetEnabled(false);
    Label3->SetEnabled(false);
}

void TFrmMain::ScoreEditBox()
{
    Score += Quiz::editBoxPoints(*Quiz::questionAt(QuestionNo), { RadioGroup1->ItemIndex(), opf1->AsInteger() });
}

void TFrmMain::ScoreThreePart()
{
    Score += Quiz::threePartPoints(*Quiz::questionAt(QuestionNo), { cb1->Checked(), cb2->Checked(), cb3->Checked() });
}
