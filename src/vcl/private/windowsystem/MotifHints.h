#pragma once

// The Motif hints carry the functions a window allows apart from the
// decorations it asks for. Qt ties them together: a window without a
// minimise button also forbids minimising, and mutter (GNOME) then refuses a
// taskbar's request to minimise it. Which of the two decides the title bar's
// minimise button depends on the window manager: xfwm4, metacity and mutter
// draw it for the function (mutter and metacity only if the desktop's button
// layout has one, which GNOME's default has not); openbox and KWin draw
// theirs whatever the hints say. No window manager here looks at the
// decoration for it.

class QWidget;

// Adds the minimise function to the hints Qt has set on window, leaving its
// decorations as they are. Call before the window is mapped: the window
// manager reads the hints as it takes the window on.
void allowMinimising(QWidget& window);
