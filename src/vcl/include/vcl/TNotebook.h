#pragma once

// A stack of pages of which one shows at a time, on a QStackedWidget. Pages
// are chosen by name: ActivePage selects the first page whose caption equals
// the name as a whole, ignoring letter case. Naming the page already shown,
// or a name that matches no page, changes nothing. Switching pages keeps the
// state of every control on every page and moves the keyboard focus nowhere:
// a focus on the page that goes away is lost with it (see TForm).
//
// To assistive technology a page is a pane named by the label that heads it
// (SetAccessibleLabel) and described by SetAccessibleDescription;
// the page on display is presented to a screen reader when it comes on
// display and whenever its name or description changes (the notebook's
// accessibility, see private/accessibility/Accessibility.h).

#include "TControl.h"

#include <QStackedWidget>
#include <QWidget>

class NotebookAccessibility;
class TLabel;

// Made by TNotebook::AddPage, which hands it the notebook's accessibility.
class TPage : public QWidget, public TControl {
public:
    TPage(QWidget* parent, const String& caption, NotebookAccessibility& accessibility);

    String Caption() const { return m_caption; }

    void SetAccessibleLabel(TLabel& label);

private:
    String m_caption;
    NotebookAccessibility& m_accessibility;
};

class TNotebook : public QStackedWidget, public TControl {
public:
    explicit TNotebook(QWidget* parent);

    TPage* AddPage(const String& caption);
    TPage* Page(const String& name) const;

    String ActivePage() const;
    void SetActivePage(const String& name);

protected:
    // Every page fills the notebook, shown or not.
    void BoundsChanged() override;

private:
    NotebookAccessibility* m_accessibility; // the notebook's child
};
