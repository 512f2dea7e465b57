#pragma once

// A stack of pages of which one shows at a time, on a QStackedWidget. Pages
// are chosen by name: ActivePage selects the first page whose caption equals
// the name as a whole, ignoring letter case. Naming the page already shown,
// or a name that matches no page, changes nothing. Switching pages keeps the
// state of every control on every page and moves the keyboard focus nowhere:
// a focus on the page that goes away is lost with it (see TForm).
//
// To assistive technology a page is a panel named by its AccessibleLabel,
// the label that asks its question, and described by AccessibleDescription.
// The form presents the page on display to a screen reader when it comes on
// display and whenever its name or description changes (see PagePresenter).

#include "TControl.h"

#include <QStackedWidget>
#include <QWidget>

class TLabel;

class TPage : public QWidget, public TControl {
public:
    TPage(QWidget* parent, const String& caption);

    String Caption() const { return m_caption; }

    TLabel* AccessibleLabel() const { return m_accessibleLabel; }
    void SetAccessibleLabel(TLabel* label);
    // The page's description to assistive technology; a shown page is
    // presented again with it.
    void DescribePage(const String& text);
    // Run by the label when its caption changes.
    void AccessibleNameChanged();

private:
    void presentIfShown();

    String m_caption;
    TLabel* m_accessibleLabel = nullptr;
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
};
