#pragma once

// A test window shown and active, and keys delivered to it as the window
// system delivers them: to whatever has the focus.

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
