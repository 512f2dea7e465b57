#pragma once

// A box of radio items, one column, on a QGroupBox holding a QButtonGroup of
// QRadioButtons. ItemIndex is the selected item. Selecting another item, by
// the user or by setting ItemIndex from code, runs OnClick once, after the new
// index is in place; setting the index it already has, or clicking the item
// already selected, runs nothing. Out-of-range indexes are ignored, and the
// program never clears a selection, so "no item" (-1) is only the start state.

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

    TNotifyEvent OnClick;

protected:
    void BoundsChanged() override { arrangeItems(); }
    void paintEvent(QPaintEvent* event) override;

private:
    void arrangeItems();
    void itemToggled(int index, bool checked);

    QButtonGroup* m_group;
    std::vector<QRadioButton*> m_items;
    int m_itemIndex = -1;
};
