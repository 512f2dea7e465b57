#pragma once

// The layer's one error box, for a control that refuses what was entered as
// for a fault the application reports: a modal box with the critical icon,
// a caption, the error's text and an OK button, which returns once the user
// has closed it.
// - Centred on the primary screen by its outer frame before it is first
//   mapped, the way a form's window is (see private/windowsystem/WindowPlacement.h): it
//   comes up where it stays, and nothing moves it after.
// - Its text within a braille user's reach: on the braille line of the
//   focused OK button, whatever the screen reader shows beside a push button
//   (see ErrorBox.cpp).

#include <QString>

class QWidget;

// Shows the box, kept above owner's window (nullptr: above none), until the
// user closes it.
void showErrorBox(QWidget* owner, const QString& caption, const QString& text);
