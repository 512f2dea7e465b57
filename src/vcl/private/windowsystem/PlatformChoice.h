#pragma once

// Which of the desktop's window systems the program opens its window on.
// On a Wayland desktop with XWayland both DISPLAY and WAYLAND_DISPLAY are set,
// and Qt would take Wayland, where the window draws its own frame and cannot
// centre itself. Through XWayland it gets the desktop's frame, its centring
// and its icon, so X11 comes first where it is there, Wayland second should
// the X server not answer. A platform the user chose (QT_QPA_PLATFORM) wins.

#include <QGuiApplication>

#include <cstdlib>

inline void preferX11WhereAvailable()
{
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if ((chosen && *chosen) || !display || !*display)
        return;
    ::setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
}

// Whether the window opened on Wayland, as the application object chose.
inline bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
