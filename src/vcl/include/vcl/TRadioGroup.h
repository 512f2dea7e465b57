#pragma once

// A box of radio items, one column, on a QGroupBox holding a QButtonGroup of
// QRadioButtons. ItemIndex is the selected item. Selecting another item, by
// the user or by setting ItemIndex from code, runs OnClick once, after the new
// index is in place; setting the index it already has, or clicking the item
// already selected, runs nothing. Out-of-range indexes are ignored, and the
// program never clears a selection, so "no item" (-1) is only the start state.
//
// Keyboard: the group's one tab stop is its selected item (the first while
// none is). The arrow keys move the focus to the other item and select it,
// wrapping from the last item to the first, so they run OnClick as a click
// does; Space selects the focused item. A left press on an item first moves
// the focus there (moveFocus, see TControl) and is dropped, selecting nothing, when
// the focused control keeps it. The group itself never takes the focus.

#include "TControl.h"

#include <QGroupBox>

#include <vector>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox, public TControl {
public:
    explicit TRadioGroup(QWidget* parent);

    void SetItems(const std::vector<String>& items);
    int ItemCount() const { return static_cast<int>(m_items.size()); }

    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int value);

    // The radio button that shows the item, for tests and focus handling.
    QRadioButton* ItemButton(int index) const;

    // What a screen reader tells of an item besides its text and state. It
    // is read with the selection that changes it, so it is not told again
    // (see TControl::SetStateDescription).
    void SetItemDescription(int index, const String& text);

    void appendTabStops(std::vector<QWidget*>& stops) const override;

    TNotifyEvent OnClick;

protected:
    void BoundsChanged() override { arrangeItems(); }
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrangeItems();
    void itemToggled(int index, bool checked);
    int indexOf(const QObject* item) const;
    void stepSelection(int index, int step);

    QButtonGroup* m_group;
    std::vector<QRadioButton*> m_items;
    int m_itemIndex = -1;
};
