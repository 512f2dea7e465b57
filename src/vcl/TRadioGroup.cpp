/*
 * Builds a column of radio buttons whose ids in the button group equal their positions in m_items.
 * Clicks, arrow keys and SetItemIndex all change the selection by checking a button; the group's
 * idToggled signal then leads to itemToggled, the one place that records a selected index and runs
 * OnClick. The event filter sees the buttons' mouse and key events before they do, so it can drop
 * a press or replace Qt's own arrow handling.
 */
#include "vcl/TRadioGroup.h"

#include "private/accessibility/Accessibility.h"
#include "private/controls/Convert.h"
#include "private/controls/GroupFrame.h"
#include "private/application/RunHandler.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include <algorithm>

namespace {
// Item rows start below the room a caption line would take, caption or not,
// so that they line up with the labels the form places beside the group: a
// 57-pixel group puts its two 19-pixel items at 14 and 33.
constexpr int CaptionRoom = 14;
constexpr int BottomMargin = 5;
constexpr int SideMargin = 8;
constexpr int RightMargin = 2;
}

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , TControl(static_cast<QWidget&>(*this))
    , m_group(new QButtonGroup(this))
{
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        itemToggled(id, checked);
    });
}

void TRadioGroup::SetItems(const std::vector<String>& items)
{
    for (QRadioButton* button : m_items)
        delete button;
    m_items.clear();
    // With no index recorded, selecting the same position in the new list counts as a change
    // again.
    m_itemIndex = -1;
    for (const String& item : items) {
        auto* button = new QRadioButton(toQt(item), this);
        // Tab focus alone keeps Qt from moving the focus on a click before pressRefused has asked.
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        // The size is read before push_back, so the first button gets id 0.
        m_group->addButton(button, static_cast<int>(m_items.size()));
        m_items.push_back(button);
    }
    arrangeItems();
}

void TRadioGroup::SetItemIndex(int value)
{
    if (value == m_itemIndex || value < 0 || value >= ItemCount())
        return;
    // The signal arrives during this call, so the index is stored and OnClick has run when it
    // returns.
    m_items[static_cast<std::size_t>(value)]->setChecked(true);
}

QRadioButton* TRadioGroup::ItemButton(int index) const
{
    if (index < 0 || index >= ItemCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)];
}

void TRadioGroup::SetItemDescription(int index, const String& text)
{
    if (QRadioButton* item = ItemButton(index))
        Accessibility::describe(*item, toQt(text), Accessibility::Telling::WithItsChange);
}

void TRadioGroup::paintEvent(QPaintEvent*)
{
    paintGroupFrame(*this);
}

void TRadioGroup::arrangeItems()
{
    // Also guards the divisions by count below.
    if (m_items.empty())
        return;
    const int count = ItemCount();
    const int room = height() - CaptionRoom - BottomMargin;
    const int itemHeight = room / count;
    // Half the pixels left over go above the rows: at height 57, three items share 38 pixels, so
    // each gets 12 and the first starts at 15.
    const int top = CaptionRoom + (room % count) / 2;
    const int itemWidth = width() - SideMargin - RightMargin;
    for (int i = 0; i < count; ++i)
        m_items[static_cast<std::size_t>(i)]->setGeometry(SideMargin, top + i * itemHeight, itemWidth, itemHeight);
}

void TRadioGroup::itemToggled(int index, bool checked)
{
    // Each change toggles two items; only the one turned on counts.
    if (!checked || index == m_itemIndex)
        return;
    m_itemIndex = index;
    if (OnClick)
        runHandler([this] { OnClick(this); });
}

void TRadioGroup::appendTabStops(std::vector<QWidget*>& stops) const
{
    if (!isReachable(*this))
        return;
    // An empty group yields nullptr here and adds no stop.
    if (QRadioButton* item = ItemButton(std::max(m_itemIndex, 0)); item && isReachable(*item))
        stops.push_back(item);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    const int index = indexOf(watched);
    if (index < 0)
        return QGroupBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as this type, so it needs the same check.
    case QEvent::MouseButtonDblClick:
        return pressRefused(*static_cast<QMouseEvent*>(event), *m_items[static_cast<std::size_t>(index)]);
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            stepSelection(index, -1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            stepSelection(index, +1);
            return true;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return QGroupBox::eventFilter(watched, event);
}

int TRadioGroup::indexOf(const QObject* item) const
{
    const auto place = std::find(m_items.begin(), m_items.end(), item);
    return place == m_items.end() ? -1 : static_cast<int>(place - m_items.begin());
}

// Adding the count keeps the remainder from going negative: with three items, stepping back from 0
// gives 2.
void TRadioGroup::stepSelection(int index, int step)
{
    // The focus moves first, so OnClick already finds it on the new item.
    const int target = (index + step + ItemCount()) % ItemCount();
    m_items[static_cast<std::size_t>(target)]->setFocus(Qt::TabFocusReason);
    SetItemIndex(target);
}
