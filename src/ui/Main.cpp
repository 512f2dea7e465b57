#include "Main.h"

#include "FrmMainForm.h"
#include "quiz/QuestionScript.h"
#include "quiz/Scoring.h"
#include "quiz/StatusText.h"

TFrmMain* FrmMain = nullptr;

using Quiz::PageKind;

namespace {
String pageOf(PageKind kind)
{
    return String(Quiz::pageName(kind));
}
}

TFrmMain::TFrmMain(QWidget* owner)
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
    for (std::size_t i = 0; i < BandLabels.size(); ++i)
        BandLabels[i] = FindControl<TLabel>("Label" + std::to_string(7 + i));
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
}

void TFrmMain::RadioGroup1Click(TObject*)
{
    const bool unlocked = Quiz::isYes(RadioGroup1->ItemIndex());
    Label5->SetEnabled(unlocked);
    opf1->SetEnabled(unlocked);
}

void TFrmMain::NextQuestion()
{
    ++QuestionNo;
    StatusBar1->Panel(0).SetText(Quiz::questionStatusText(QuestionNo));
    StatusBar1->Panel(1).SetText(Quiz::scoreStatusText(Score));

    const Quiz::Question* question = Quiz::questionAt(QuestionNo);
    if (!question)
        return;
    const Quiz::Question* previous = Quiz::questionAt(QuestionNo - 1);
    switch (question->page) {
    case PageKind::Default:
        // Only a change of page needs the buttons and the page switched.
        if (previous && previous->page != PageKind::Default) {
            ShowYesNo(true);
            Label1->SetCaption(String(question->text));
            Notebook1->SetActivePage(pageOf(PageKind::Default));
        } else {
            Label1->SetCaption(String(question->text));
        }
        break;
    case PageKind::TwoPart:
        ResetTwoPart();
        ShowYesNo(false);
        Notebook1->SetActivePage(pageOf(PageKind::TwoPart));
        Label2->SetCaption(String(question->text));
        Label3->SetCaption(String(question->bonusText));
        break;
    case PageKind::EditBox:
        ShowYesNo(false);
        Notebook1->SetActivePage(pageOf(PageKind::EditBox));
        Label4->SetCaption(String(question->text));
        Label5->SetCaption(String(question->bonusText));
        break;
    case PageKind::ThreePart:
        ShowYesNo(false);
        Notebook1->SetActivePage(pageOf(PageKind::ThreePart));
        Label6->SetCaption(String(question->text));
        cb1->SetCaption(String(question->boxTexts[0]));
        cb2->SetCaption(String(question->boxTexts[1]));
        cb3->SetCaption(String(question->boxTexts[2]));
        break;
    case PageKind::LastPage:
        ShowYesNo(false);
        btnthree->SetCaption("Close");
        Notebook1->SetActivePage(pageOf(PageKind::LastPage));
        for (std::size_t i = 0; i < BandLabels.size(); ++i)
            BandLabels[i]->SetCaption(String(Quiz::resultBands()[i]));
        break;
    }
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
