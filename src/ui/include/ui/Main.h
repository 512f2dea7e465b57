#pragma once

// The quiz window. Its controls come from the form definition (FrmMainForm.cpp),
// which also binds the event handlers below by name. The window holds the two
// numbers of the quiz, the question on display and the score; the answer to
// the question on display lives in the page's controls until it is scored.
// The question script and the scoring rules come from quiz/; this class maps
// a script entry onto its page and reads the page's controls back for scoring.
//
// Flow: a click on Yes or Next scores the answer (ScoreQuestion) and advances
// (NextQuestion); No only advances. Advancing rewrites the status bar and
// prepares the page of the next question.

#include "ovc/TOvcController.h"
#include "ovc/TOvcPictureField.h"
#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TForm.h"
#include "vcl/TGroupBox.h"
#include "vcl/TLabel.h"
#include "vcl/TNotebook.h"
#include "vcl/TPanel.h"
#include "vcl/TRadioGroup.h"
#include "vcl/TStatusBar.h"

#include <array>

namespace Quiz {
struct Question;
}
class FrmMainComponents;

class TFrmMain : public TForm {
public:
    explicit TFrmMain(TWinControl* owner);

    // Controls, by the names the form definition gives them.
    TStatusBar* StatusBar1;
    TButton* btnOne;
    TButton* btnTwo;
    TButton* btnthree;
    TNotebook* Notebook1;
    TOvcController* OvcController1;
    // Page "Default"
    TPanel* Panel6;
    TLabel* Label1;
    // Page "TwoPart"
    TGroupBox* gbone;
    TRadioGroup* rgone;
    TPanel* Panel2;
    TLabel* Label2;
    TGroupBox* gbtwo;
    TRadioGroup* rgtwo;
    TPanel* Panel1;
    TLabel* Label3;
    // Page "ThreePart"
    TPanel* Panel5;
    TLabel* Label6;
    TCheckBox* cb1;
    TCheckBox* cb2;
    TCheckBox* cb3;
    // Page "EditBox"
    TGroupBox* GroupBox1;
    TRadioGroup* RadioGroup1;
    TPanel* Panel3;
    TLabel* Label4;
    TGroupBox* GroupBox2;
    TPanel* Panel4;
    TLabel* Label5;
    TOvcPictureField* opf1;
    // Page "LastPage"
    TPanel* Panel8;
    TLabel* Label7; // the score bands, top to bottom
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TLabel* Label14;

    // Event handlers, bound by name in the form definition.
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnOneClick(TObject* Sender);
    void btnTwoClick(TObject* Sender);
    void btnthreeClick(TObject* Sender);
    void rgoneClick(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);

    // Read-only views of the quiz state, for whoever observes the window.
    int questionNo() const { return QuestionNo; }
    int score() const { return Score; }

private:
    void bindControls(const FrmMainComponents& components);

    void NextQuestion();
    void showYesNoQuestion(const Quiz::Question& question, bool pageChanges);
    void showTwoPartQuestion(const Quiz::Question& question);
    void showEditBoxQuestion(const Quiz::Question& question);
    void showThreePartQuestion(const Quiz::Question& question);
    void showResults(const Quiz::Question& results);
    void ScoreQuestion();
    void ShowYesNo(bool Value);
    void ResetTwoPart();
    void ScoreEditBox();
    void ScoreThreePart();
    void describeQuestion(const Quiz::Question& question);
    void describeBonusUnlock(TRadioGroup& mainPart, bool unlocked);

    int QuestionNo = 0;
    int Score = 0;
};

// The main window, stored by the application object as it creates it.
extern TFrmMain* FrmMain;
