#pragma once

// The faces the layer draws a form in. The form asks for "MS Sans Serif", a
// Windows bitmap font that Linux desktops do not have; Liberation Sans Narrow
// (Debian's fonts-liberation) stands in for it, being the free face whose
// widths keep every text of the program inside its control at the pixel size
// asked for. What the form does not draw (the error boxes, the context
// menus) keeps the application's font, which is the desktop's.

#include <QFont>
#include <QString>

inline QFont substituteFont(const QString& family, int pixelSize)
{
    QFont font(family == QLatin1String("MS Sans Serif") ? QStringLiteral("Liberation Sans Narrow") : family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The form's face at the 11 pixels it is designed in.
inline QFont designFormFont()
{
    return substituteFont(QStringLiteral("MS Sans Serif"), 11);
}

// The status bar's face: the form's stand-in at the form's 11 pixels, not
// the desktop's status-bar font. A desktop's font can be far larger than an
// 8-point bitmap font and would cut the fixed-width panels short; and the
// same face as the form's costs the start-up no second font file.
inline QFont statusBarFont()
{
    return designFormFont();
}
