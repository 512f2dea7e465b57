#pragma once

// A test window shown and active, keys delivered to it as the window system
// delivers them (to whatever has the focus), and where that focus is.

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace WindowInput {

inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

inline void key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

} // namespace WindowInput

// The focused widget by name, a radio item as group:item, or "none".
inline QString focusName()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("none");
    if (auto* item = qobject_cast<QRadioButton*>(focused))
        return item->parentWidget()->objectName() + ':' + item->text();
    return focused->objectName();
}
