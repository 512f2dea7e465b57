// The form definition of the quiz window: every control with its class,
// name, parent, bounds in the parent's client area and settings, in the
// order of the tab order within each parent, and the event bindings. The
// window is fixed in size, so bounds are absolute.

#include "FrmMainForm.h"

#include "ui/Main.h"

#include <map>
#include <span>

namespace {

enum class Kind { StatusBar, Button, Notebook, Page, Panel, Label, GroupBox, RadioGroup, CheckBox, PictureField };

struct ControlDef {
    Kind kind;
    const char* name;
    const char* parent; // a control's name, a page's caption, or "" for the form
    TRect bounds;
    const char* caption = "";
    TAlign align = alNone;
    bool wordWrap = false;
    bool enabled = true;
    bool visible = true;
};

constexpr TRect Fill {}; // bounds come from the Align rule

constexpr int YesNoItemIndex = 1; // every radio group starts at "No"

// clang-format off
constexpr ControlDef controls[] {
//   kind               name           parent        left top  width height  caption
    { Kind::StatusBar,  "StatusBar1",  "",          {   0, 219, 281,  19 } },
    { Kind::Button,     "btnOne",      "",          {  16, 184,  75,  25 }, "Yes" },
    { Kind::Button,     "btnTwo",      "",          { 192, 184,  75,  25 }, "No" },
    { Kind::Notebook,   "Notebook1",   "",          {   8,   8, 265, 161 } },

    { Kind::Page,       "Default",     "Notebook1", Fill },
    { Kind::Panel,      "Panel6",      "Default",   {   8,  88, 249,  65 } },
    { Kind::Label,      "Label1",      "Panel6",    Fill, "Label1", alClient, true },

    { Kind::Page,       "TwoPart",     "Notebook1", Fill },
    { Kind::GroupBox,   "gbone",       "TwoPart",   {   8,   0, 249,  73 } },
    { Kind::RadioGroup, "rgone",       "gbone",     { 176,   8,  57,  57 } },
    { Kind::Panel,      "Panel2",      "gbone",     {   8,  16, 161,  49 } },
    { Kind::Label,      "Label2",      "Panel2",    Fill, "Label2", alClient, true },
    { Kind::GroupBox,   "gbtwo",       "TwoPart",   {   8,  80, 249,  73 } },
    { Kind::RadioGroup, "rgtwo",       "gbtwo",     { 176,   8,  57,  57 }, "", alNone, false, false },
    { Kind::Panel,      "Panel1",      "gbtwo",     {   8,  16, 161,  49 } },
    { Kind::Label,      "Label3",      "Panel1",    Fill, "Label3", alClient, true, false },

    { Kind::Page,       "ThreePart",   "Notebook1", Fill },
    { Kind::Panel,      "Panel5",      "ThreePart", {   0,   0, 265,  65 }, "", alTop },
    { Kind::Label,      "Label6",      "Panel5",    Fill, "Label6", alClient },
    { Kind::CheckBox,   "cb1",         "ThreePart", {  16,  88,  97,  17 }, "cb1" },
    { Kind::CheckBox,   "cb2",         "ThreePart", {  16, 112,  97,  17 }, "cb2" },
    { Kind::CheckBox,   "cb3",         "ThreePart", {  16, 136,  97,  17 }, "cb3" },

    { Kind::Page,       "EditBox",     "Notebook1", Fill },
    { Kind::GroupBox,   "GroupBox1",   "EditBox",   {   8,   0, 249,  73 } },
    { Kind::RadioGroup, "RadioGroup1", "GroupBox1", { 176,   8,  57,  57 } },
    { Kind::Panel,      "Panel3",      "GroupBox1", {   8,  16, 161,  49 }, "Panel3" },
    { Kind::Label,      "Label4",      "Panel3",    Fill, "Label2", alClient, true },
    { Kind::GroupBox,   "GroupBox2",   "EditBox",   {   8,  80, 249,  73 } },
    { Kind::Panel,      "Panel4",      "GroupBox2", {   8,  16, 161,  49 }, "Panel4" },
    { Kind::Label,      "Label5",      "Panel4",    Fill, "Label3", alClient, true, false },
    { Kind::PictureField, "opf1",      "GroupBox2", { 184,  32,  26,  21 }, "", alNone, false, false },

    { Kind::Page,       "LastPage",    "Notebook1", Fill },
    { Kind::Panel,      "Panel8",      "LastPage",  Fill, "", alClient },
    { Kind::Label,      "Label7",      "Panel8",    {   0,   0, 265,  13 }, "Label7",  alTop, true },
    { Kind::Label,      "Label8",      "Panel8",    {   0,  13, 265,  13 }, "Label8",  alTop, true },
    { Kind::Label,      "Label9",      "Panel8",    {   0,  26, 265,  13 }, "Label9",  alTop, true },
    { Kind::Label,      "Label10",     "Panel8",    {   0,  39, 265,  13 }, "Label10", alTop, true },
    { Kind::Label,      "Label11",     "Panel8",    {   0,  52, 265,  13 }, "Label11", alTop, true },
    { Kind::Label,      "Label12",     "Panel8",    {   0,  65, 265,  13 }, "Label12", alTop, true },
    { Kind::Label,      "Label13",     "Panel8",    {   0,  78, 265,  13 }, "Label13", alTop, true },
    { Kind::Label,      "Label14",     "Panel8",    {   0,  91, 265,  13 }, "Label14", alTop, true },

    { Kind::Button,     "btnthree",    "",          { 104, 184,  75,  25 }, "Next", alNone, false, true, false },
};
// clang-format on

struct StatusPanelDef {
    int width;
    TAlignment alignment;
    const char* text;
};

constexpr StatusPanelDef statusPanels[] {
    { 100, taCenter, "Question 1 of 50" },
    { 50, taLeftJustify, "Score: " },
};

// The question labels and the answer controls they describe.
struct FocusControlDef {
    const char* label;
    const char* control;
};

constexpr FocusControlDef focusControls[] {
    { "Label2", "rgone" },
    { "Label3", "rgtwo" },
    { "Label4", "RadioGroup1" },
    { "Label5", "opf1" },
};

// The labels that ask each page's question, naming the page to a screen
// reader; the results page has none.
struct PageLabelDef {
    const char* label;
    const char* page;
};

constexpr PageLabelDef pageLabels[] {
    { "Label1", "Default" },
    { "Label2", "TwoPart" },
    { "Label6", "ThreePart" },
    { "Label4", "EditBox" },
};

template <class Handler>
struct EventBinding {
    const char* control;
    Handler handler;
};

using ClickHandler = void (TFrmMain::*)(TObject*);

constexpr EventBinding<ClickHandler> buttonClicks[] {
    { "btnOne", &TFrmMain::btnOneClick },
    { "btnTwo", &TFrmMain::btnTwoClick },
    { "btnthree", &TFrmMain::btnthreeClick },
};

constexpr EventBinding<ClickHandler> radioGroupClicks[] {
    { "rgone", &TFrmMain::rgoneClick },
    { "RadioGroup1", &TFrmMain::RadioGroup1Click },
};

void applyForm(TFrmMain& form)
{
    form.SetName("FrmMain");
    form.SetCaption("The Vorlance Test");
    form.SetFont({ "MS Sans Serif", -11 });
    form.SetBorderStyle(bsSingle);
    form.SetBorderIcons({ biSystemMenu });
    form.SetPosition(poScreenCenter);
    form.SetClientSize(281, 238);
}

// Every parent comes before its children in the table. Pages are named by
// their captions, which no other control shares.
TWinControl* parentOf(TFrmMain& form, const ControlDef& def, const FrmMainComponents& built)
{
    if (*def.parent == '\0')
        return &form;
    if (def.kind == Kind::Page)
        return built.Find<TNotebook>(def.parent);
    return built.Find<TWinControl>(def.parent);
}

TControl* createControl(const ControlDef& def, TWinControl* parent, const FrmMainComponents& built)
{
    switch (def.kind) {
    case Kind::StatusBar: {
        auto* bar = new TStatusBar(parent);
        for (const StatusPanelDef& panel : statusPanels)
            bar->AddPanel(panel.width, panel.alignment).SetText(panel.text);
        return bar;
    }
    case Kind::Button: {
        auto* button = new TButton(parent);
        button->SetCaption(def.caption);
        return button;
    }
    case Kind::Notebook:
        return new TNotebook(parent);
    case Kind::Page:
        return static_cast<TNotebook*>(parent)->AddPage(def.name);
    case Kind::Panel: {
        auto* panel = new TPanel(parent);
        panel->SetBevelOuter(bvNone);
        panel->SetCaption(def.caption);
        return panel;
    }
    case Kind::Label: {
        auto* label = new TLabel(parent);
        label->SetWordWrap(def.wordWrap);
        return label;
    }
    case Kind::GroupBox:
        return new TGroupBox(parent);
    case Kind::RadioGroup: {
        auto* group = new TRadioGroup(parent);
        group->SetItems({ "Yes", "No" });
        group->SetItemIndex(YesNoItemIndex);
        return group;
    }
    case Kind::CheckBox: {
        auto* box = new TCheckBox(parent);
        box->SetCaption(def.caption);
        return box;
    }
    case Kind::PictureField: {
        auto* field = new TOvcPictureField(parent);
        field->SetController(built.Find<TOvcController>("OvcController1"));
        field->SetDataType(pftInteger);
        field->SetPictureMask("i");
        field->SetMaxLength(1);
        field->SetRange(0, 4);
        field->SetAsInteger(0);
        return field;
    }
    }
    return nullptr;
}

void createControls(TFrmMain& form, FrmMainComponents& built)
{
    // Labels take no focus and have no place in the tab order.
    std::map<TWinControl*, int> nextTabOrder;
    for (const ControlDef& def : controls) {
        TWinControl* parent = parentOf(form, def, built);
        TControl* control = createControl(def, parent, built);
        control->SetName(def.name);
        built.Add(def.name, control->Handle());
        if (def.kind != Kind::Label)
            control->SetTabOrder(nextTabOrder[parent]++);
        // A page takes the size of its notebook, not bounds of its own.
        if (def.kind != Kind::Page)
            control->SetBounds(def.bounds);
        control->SetAlign(def.align);
        if (def.kind == Kind::Label)
            static_cast<TLabel*>(control)->SetCaption(def.caption);
        if (!def.enabled)
            control->SetEnabled(false);
        // Controls start visible; only those the table hides are hidden, as
        // showing a page would take the choice of page from its notebook.
        if (!def.visible)
            control->SetVisible(false);
    }
}

void bindFocusControls(const FrmMainComponents& built)
{
    for (const FocusControlDef& def : focusControls)
        built.Find<TLabel>(def.label)->SetFocusControl(built.Find<TControl>(def.control));
    auto* notebook = built.Find<TNotebook>("Notebook1");
    for (const PageLabelDef& def : pageLabels)
        notebook->Page(def.page)->SetAccessibleLabel(built.Find<TLabel>(def.label));
}

template <class Control>
void bindClicks(TFrmMain& form, const FrmMainComponents& built, std::span<const EventBinding<ClickHandler>> bindings)
{
    for (const auto& binding : bindings) {
        built.Find<Control>(binding.control)->OnClick = [&form, handler = binding.handler](TObject* sender) {
            (form.*handler)(sender);
        };
    }
}

void bindEvents(TFrmMain& form, const FrmMainComponents& built)
{
    form.OnCreate = [&form](TObject* sender) { form.FormCreate(sender); };
    form.OnClose = [&form](TObject* sender, TCloseAction& action) { form.FormClose(sender, action); };
    bindClicks<TButton>(form, built, buttonClicks);
    bindClicks<TRadioGroup>(form, built, radioGroupClicks);
}

} // namespace

FrmMainComponents LoadFrmMainDefinition(TFrmMain& form)
{
    FrmMainComponents built(form);
    applyForm(form);
    auto* controller = new TOvcController(&form);
    controller->SetName("OvcController1");
    built.Add("OvcController1", controller);
    createControls(form, built);
    bindFocusControls(built);
    bindEvents(form, built);
    return built;
}
