#include "LabelText.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A read-only text: no caret, no selection, no attributes. Nothing is told
// when it changes beyond what Qt tells of a label (its name): a reader
// speaks a changed text of a control without the focus, such as a status
// panel, only when asked.
class LabelTextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelTextInterface(QLabel& label)
        : QAccessibleWidget(&label, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // No name: Orca's braille shows a label's name before its text, which
    // would put the text on the display twice, and both Orcas speak the
    // text of a label that has one.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return {};
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(content().size()); }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString content() const { return static_cast<const QLabel*>(object())->text(); }
};

} // namespace

namespace Accessibility {

void exposeText(QLabel& label)
{
    QAccessible::registerAccessibleInterface(new LabelTextInterface(label));
}

}
