// The form definition of the quiz window: every control with its class,
// name, parent, bounds in the parent's client area and settings, in the
// order of the tab order within each parent, and the event bindings. The
// window is fixed in size, so bounds are absolute.

#include "FrmMainForm.h"

#include "ui/Main.h"

#include <map>
#include <span>

namespace {

// Selects the branch of createControl() that builds a row. A new kind needs a branch there, since
// the fallback is a null pointer and createControls() uses the result unchecked.
enum class Kind { StatusBar, Button, Notebook, Page, Panel, Label, GroupBox, RadioGroup, CheckBox, PictureField };

// One section of the status bar; sections are added in the order of their table, and the text is
// what they start with.
struct StatusPanelDef {
    int width;
    TAlignment alignment;
    const char* text;
};

// The entry field's settings.
struct FieldDef {
    // Looked up by name while the field is being created, so the controller has to be registered
    // before the control table is walked.
    const char* controller;
    TPictureDataType dataType;
    const char* pictureMask;
    int maxLength;
    int low;
    int high;
    int value;
};

// One control: what every control has, then the settings of its kind (a
// caption for buttons, labels, panels and check boxes).
struct ControlDef {
    Kind kind;
    // Becomes the control's own name and also its key in FrmMainComponents, by which the parent
    // column and the binding tables refer to it. A rename has to be carried through all of them.
    const char* name;
    const char* parent; // a control's name, a page's caption, or "" for the form
    // Left, top, width and height: the status bar's { 0, 219, 281, 19 } ends at 219 + 19 = 238,
    // the client height set in applyForm().
    TRect bounds;
    // Empty rather than null by default, as it is handed to SetCaption() without a test.
    const char* caption = "";
    TAlign align = alNone;
    bool enabled = true;
    bool visible = true;
    bool wordWrap = false;                          // labels
    TPanelBevel bevelOuter = bvRaised;              // panels
    std::span<const char* const> items = {};        // radio groups
    int itemIndex = -1;                             // radio groups
    std::span<const StatusPanelDef> panels = {};    // status bars
    // Required on a PictureField row, where createControl() dereferences it without a check.
    const FieldDef* field = nullptr;                // entry fields
};

// All zeros. Aligned controls are given these bounds first and their real size by the SetAlign()
// that follows; pages skip SetBounds() altogether.
constexpr TRect Fill {}; // bounds come from the Align rule

// The order is tied to the scoring: isYes() takes index 0 as Yes, so swapping the two would turn
// every radio answer round.
constexpr const char* YesNo[] { "Yes", "No" };
constexpr int No = 1; // every radio group starts at "No"

// The first text is what questionStatusText(1) returns, so a change of that wording belongs here
// too.
constexpr StatusPanelDef statusPanels[] {
    { 100, taCenter, "Question 1 of 50" },
    { 50, taLeftJustify, "Score: " },
};

// The range 0 to 4 covers the days beyond the three the question asks about. editBoxPoints() adds
// the value to the 3 points for Yes, so 4 extra days give 3 + 4 = 7, the maximum the question's
// text states. A single character is enough for each of these values.
constexpr FieldDef bonusDays { .controller = "OvcController1", .dataType = pftInteger, .pictureMask = "i",
                               .maxLength = 1, .low = 0, .high = 4, .value = 0 };

// clang-format off
constexpr ControlDef controls[] {
    { .kind = Kind::StatusBar,  .name = "StatusBar1",  .parent = "",          .bounds = {   0, 219, 281,  19 }, .panels = statusPanels },
    { .kind = Kind::Button,     .name = "btnOne",      .parent = "",          .bounds = {  16, 184,  75,  25 }, .caption = "Yes" },
    { .kind = Kind::Button,     .name = "btnTwo",      .parent = "",          .bounds = { 192, 184,  75,  25 }, .caption = "No" },
    { .kind = Kind::Notebook,   .name = "Notebook1",   .parent = "",          .bounds = {   8,   8, 265, 161 } },

    { .kind = Kind::Page,       .name = "Default",     .parent = "Notebook1", .bounds = Fill },
    { .kind = Kind::Panel,      .name = "Panel6",      .parent = "Default",   .bounds = {   8,  88, 249,  65 }, .bevelOuter = bvNone },
    { .kind = Kind::Label,      .name = "Label1",      .parent = "Panel6",    .bounds = Fill, .caption = "Label1", .align = alClient, .wordWrap = true },

    { .kind = Kind::Page,       .name = "TwoPart",     .parent = "Notebook1", .bounds = Fill },
    { .kind = Kind::GroupBox,   .name = "gbone",       .parent = "TwoPart",   .bounds = {   8,   0, 249,  73 } },
    { .kind = Kind::RadioGroup, .name = "rgone",       .parent = "gbone",     .bounds = { 176,   8,  57,  57 }, .items = YesNo, .itemIndex = No },
    { .kind = Kind::Panel,      .name = "Panel2",      .parent = "gbone",     .bounds = {   8,  16, 161,  49 }, .bevelOuter = bvNone },
    { .kind = Kind::Label,      .name = "Label2",      .parent = "Panel2",    .bounds = Fill, .caption = "Label2", .align = alClient, .wordWrap = true },
    { .kind = Kind::GroupBox,   .name = "gbtwo",       .parent = "TwoPart",   .bounds = {   8,  80, 249,  73 } },
    { .kind = Kind::RadioGroup, .name = "rgtwo",       .parent = "gbtwo",     .bounds = { 176,   8,  57,  57 }, .enabled = false, .items = YesNo, .itemIndex = No },
    { .kind = Kind::Panel,      .name = "Panel1",      .parent = "gbtwo",     .bounds = {   8,  16, 161,  49 }, .bevelOuter = bvNone },
    { .kind = Kind::Label,      .name = "Label3",      .parent = "Panel1",    .bounds = Fill, .caption = "Label3", .align = alClient, .enabled = false, .wordWrap = true },

    { .kind = Kind::Page,       .name = "ThreePart",   .parent = "Notebook1", .bounds = Fill },
    { .kind = Kind::Panel,      .name = "Panel5",      .parent = "ThreePart", .bounds = {   0,   0, 265,  65 }, .align = alTop, .bevelOuter = bvNone },
    { .kind = Kind::Label,      .name = "Label6",      .parent = "Panel5",    .bounds = Fill, .caption = "Label6", .align = alClient },
    { .kind = Kind::CheckBox,   .name = "cb1",         .parent = "ThreePart", .bounds = {  16,  88,  97,  17 }, .caption = "cb1" },
    { .kind = Kind::CheckBox,   .name = "cb2",         .parent = "ThreePart", .bounds = {  16, 112,  97,  17 }, .caption = "cb2" },
    { .kind = Kind::CheckBox,   .name = "cb3",         .parent = "ThreePart", .bounds = {  16, 136,  97,  17 }, .caption = "cb3" },

    { .kind = Kind::Page,       .name = "EditBox",     .parent = "Notebook1", .bounds = Fill },
    { .kind = Kind::GroupBox,   .name = "GroupBox1",   .parent = "EditBox",   .bounds = {   8,   0, 249,  73 } },
    { .kind = Kind::RadioGroup, .name = "RadioGroup1", .parent = "GroupBox1", .bounds = { 176,   8,  57,  57 }, .items = YesNo, .itemIndex = No },
    { .kind = Kind::Panel,      .name = "Panel3",      .parent = "GroupBox1", .bounds = {   8,  16, 161,  49 }, .caption = "Panel3", .bevelOuter = bvNone },
    { .kind = Kind::Label,      .name = "Label4",      .parent = "Panel3",    .bounds = Fill, .caption = "Label2", .align = alClient, .wordWrap = true },
    { .kind = Kind::GroupBox,   .name = "GroupBox2",   .parent = "EditBox",   .bounds = {   8,  80, 249,  73 } },
    { .kind = Kind::Panel,      .name = "Panel4",      .parent = "GroupBox2", .bounds = {   8,  16, 161,  49 }, .caption = "Panel4", .bevelOuter = bvNone },
    { .kind = Kind::Label,      .name = "Label5",      .parent = "Panel4",    .bounds = Fill, .caption = "Label3", .align = alClient, .enabled = false, .wordWrap = true },
    { .kind = Kind::PictureField, .name = "opf1",      .parent = "GroupBox2", .bounds = { 184,  32,  26,  21 }, .enabled = false, .field = &bonusDays },

    { .kind = Kind::Page,       .name = "LastPage",    .parent = "Notebook1", .bounds = Fill },
    { .kind = Kind::Panel,      .name = "Panel8",      .parent = "LastPage",  .bounds = Fill, .align = alClient, .bevelOuter = bvNone },
    { .kind = Kind::Label,      .name = "Label7",      .parent = "Panel8",    .bounds = {   0,   0, 265,  13 }, .caption = "Label7",  .align = alTop, .wordWrap = true },
    { .kind = Kind::Label,      .name = "Label8",      .parent = "Panel8",    .bounds = {   0,  13, 265,  13 }, .caption = "Label8",  .align = alTop, .wordWrap = true },
    { .kind = Kind::Label,      .name = "Label9",      .parent = "Panel8",    .bounds = {   0,  26, 265,  13 }, .caption = "Label9",  .align = alTop, .wordWrap = true },
    { .kind = Kind::Label,      .name = "Label10",     .parent = "Panel8",    .bounds = {   0,  39, 265,  13 }, .caption = "Label10", .align = alTop, .wordWrap = true },
    { .kind = Kind::Label,      .name = "Label11",     .parent = "Panel8",    .bounds = {   0,  52, 265,  13 }, .caption = "Label11", .align = alTop, .wordWrap = true },
    { .kind = Kind::Label,      .name = "Label12",     .parent = "Panel8",    .bounds = {   0,  65, 265,  13 }, .caption = "Label12", .align = alTop, .wordWrap = true },
    { .kind = Kind::Label,      .name = "Label13",     .parent = "Panel8",    .bounds = {   0,  78, 265,  13 }, .caption = "Label13", .align = alTop, .wordWrap = true },
    { .kind = Kind::Label,      .name = "Label14",     .parent = "Panel8",    .bounds = {   0,  91, 265,  13 }, .caption = "Label14", .align = alTop, .wordWrap = true },

    { .kind = Kind::Button,     .name = "btnthree",    .parent = "",          .bounds = { 104, 184,  75,  25 }, .caption = "Next", .visible = false },
};
// clang-format on

// The question labels and the answer controls they describe.
struct FocusControlDef {
    // Both names must belong to rows of the control table, as bindFocusControls() dereferences
    // what it finds for them.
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

// Label6 is listed here but not in focusControls: it heads three check boxes, while an entry there
// ties a label to a single control. The page column holds page names, which are looked up through
// the notebook.
constexpr PageLabelDef pageLabels[] {
    { "Label1", "Default" },
    { "Label2", "TwoPart" },
    { "Label6", "ThreePart" },
    { "Label4", "EditBox" },
};

// Pairs a control's name with the form method its event calls. The name is turned into a control
// only in bindClicks(), so these tables can be constant data.
template <class Handler>
struct EventBinding {
    const char* control;
    Handler handler;
};

using ClickHandler = void (TFrmMain::*)(TObject*);

// Buttons and radio groups have separate tables because bindClicks() is instantiated for one
// control class at a time.
constexpr EventBinding<ClickHandler> buttonClicks[] {
    { "btnOne", &TFrmMain::btnOneClick },
    { "btnTwo", &TFrmMain::btnTwoClick },
    { "btnthree", &TFrmMain::btnthreeClick },
};

// Only the two groups that answer a main question are bound; rgtwo, the bonus group, gets no click
// handler from this table.
constexpr EventBinding<ClickHandler> radioGroupClicks[] {
    { "rgone", &TFrmMain::rgoneClick },
    { "RadioGroup1", &TFrmMain::RadioGroup1Click },
};

// Sets up the window itself, before it has any controls. The client size must stay in step with
// the absolute bounds in the table, which are laid out for 281 by 238.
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
    // The form is not registered among the built components, so an empty name stands for it and no
    // lookup is made.
    if (*def.parent == '\0')
        return &form;
    // Asked for as a TNotebook because createControl() casts a page's parent back to that type.
    if (def.kind == Kind::Page)
        return built.Find<TNotebook>(def.parent);
    // Finds what an earlier row registered. Label2, for example, goes into Panel2, that into
    // gbone, and gbone into the page TwoPart.
    return built.Find<TWinControl>(def.parent);
}

// Creates the control of one row and applies only the settings particular to its kind. Name, tab
// order, bounds, alignment and the enabled and visible states are left to createControls(), which
// treats them alike for nearly all kinds.
TControl* createControl(const ControlDef& def, TWinControl* parent, const FrmMainComponents& built)
{
    switch (def.kind) {
    case Kind::StatusBar: {
        auto* bar = new TStatusBar(parent);
        for (const StatusPanelDef& panel : def.panels)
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
        // The notebook makes the page itself, and the row's name becomes the page's caption. The
        // cast is unchecked and holds because parentOf() looks up a page's parent as a TNotebook.
        return static_cast<TNotebook*>(parent)->AddPage(def.name);
    case Kind::Panel: {
        auto* panel = new TPanel(parent);
        panel->SetBevelOuter(def.bevelOuter);
        panel->SetCaption(def.caption);
        return panel;
    }
    case Kind::Label: {
        auto* label = new TLabel(parent);
        label->SetWordWrap(def.wordWrap);
        return label; // its caption once it has its place (createControls)
    }
    case Kind::GroupBox:
        return new TGroupBox(parent);
    case Kind::RadioGroup: {
        auto* group = new TRadioGroup(parent);
        // The items go in before the index, so that the starting index 1 refers to an item that
        // already exists.
        group->SetItems({ def.items.begin(), def.items.end() });
        group->SetItemIndex(def.itemIndex);
        return group;
    }
    case Kind::CheckBox: {
        auto* box = new TCheckBox(parent);
        box->SetCaption(def.caption);
        return box;
    }
    case Kind::PictureField: {
        const FieldDef& settings = *def.field;
        auto* field = new TOvcPictureField(parent);
        // The controller is not a row of the table; LoadFrmMainDefinition() registers it before
        // the first control is created.
        field->SetController(built.Find<TOvcController>(settings.controller));
        field->SetDataType(settings.dataType);
        field->SetPictureMask(settings.pictureMask);
        field->SetMaxLength(settings.maxLength);
        field->SetRange(settings.low, settings.high);
        // The value comes last, when the data type, mask, length and range that govern it are in
        // place.
        field->SetAsInteger(settings.value);
        return field;
    }
    }
    // Not reached for the kinds listed in the enum, each of which returns from its own case.
    return nullptr;
}

// Builds the controls in one pass over the table. Each is registered before the next row is read,
// which is how children find their parents, so rows may be moved only as long as a parent stays
// above its children.
void createControls(TFrmMain& form, FrmMainComponents& built)
{
    // Labels take no focus and have no place in the tab order.
    std::map<TWinControl*, int> nextTabOrder;
    // Tab positions are counted per parent, and a parent seen for the first time starts at 0. On
    // the form, StatusBar1 gets 0, btnOne 1, btnTwo 2, Notebook1 3 and btnthree, the last row, 4.
    // Moving a row among its siblings therefore changes the tab order.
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
        // Comes after SetBounds(), so that the zero rectangle of Fill cannot overwrite the size
        // the alignment gives.
        control->SetAlign(def.align);
        // A label sizes itself to its caption at its width: given once the
        // width is its own, the caption is measured there alone (not at the
        // width of a new widget, then at none before the alignment fills it).
        if (def.kind == Kind::Label)
            static_cast<TLabel*>(control)->SetCaption(def.caption);
        // As with visibility below, only the exception is applied. The bonus groups rely on it:
        // rgtwo, opf1 and their labels start greyed, matching the main answers, which start at No.
        if (!def.enabled)
            control->SetEnabled(false);
        // Controls start visible; only those the table hides are hidden, as
        // showing a page would take the choice of page from its notebook.
        if (!def.visible)
            control->SetVisible(false);
    }
}

// Needs the finished set of controls, because a label and its control come in either order in the
// table: rgone stands before Label2, but opf1 after Label5.
void bindFocusControls(const FrmMainComponents& built)
{
    for (const FocusControlDef& def : focusControls)
        built.Find<TLabel>(def.label)->SetFocusControl(*built.Find<TControl>(def.control));
    // Fetched once for all the pages, which are then reached by their names through the notebook.
    auto* notebook = built.Find<TNotebook>("Notebook1");
    for (const PageLabelDef& def : pageLabels)
        notebook->Page(def.page)->SetAccessibleLabel(*built.Find<TLabel>(def.label));
}

template <class Control>
void bindClicks(TFrmMain& form, const FrmMainComponents& built, std::span<const EventBinding<ClickHandler>> bindings)
{
    // The control class is a template argument so that the lookup yields the type whose OnClick is
    // assigned.
    for (const auto& binding : bindings) {
        // The method pointer is copied into the lambda, but the form is held by reference, so the
        // form has to outlive any click. Assigning replaces a handler set earlier, hence one row
        // per control.
        built.Find<Control>(binding.control)->OnClick = [&form, handler = binding.handler](TObject* sender) {
            (form.*handler)(sender);
        };
    }
}

// Attaches the handlers after all controls exist. Setting the starting index of a radio group
// during creation therefore cannot run rgoneClick or RadioGroup1Click on a half-built form.
void bindEvents(TFrmMain& form, const FrmMainComponents& built)
{
    form.OnCreate = [&form](TObject* sender) { form.FormCreate(sender); };
    // The action is passed on by reference, so what FormClose() writes to it reaches the code that
    // raised the event.
    form.OnClose = [&form](TObject* sender, TCloseAction& action) { form.FormClose(sender, action); };
    bindClicks<TButton>(form, built, buttonClicks);
    bindClicks<TRadioGroup>(form, built, radioGroupClicks);
}

} // namespace

// Runs the steps in the order they depend on each other: the window, the controller, the controls,
// then the links and events that look controls up by name. The caller gets the name table by
// value, to find the controls it works with.
FrmMainComponents LoadFrmMainDefinition(TFrmMain& form)
{
    FrmMainComponents built;
    applyForm(form);
    auto* controller = new TOvcController(&form);
    controller->SetName("OvcController1");
    // Must come before createControls(), where the row for opf1 looks this name up. The string has
    // to equal the controller name in bonusDays.
    built.Add("OvcController1", controller);
    createControls(form, built);
    bindFocusControls(built);
    bindEvents(form, built);
    return built;
}
