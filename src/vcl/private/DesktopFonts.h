#pragma once

// The fonts the layer draws with. The form asks for "MS Sans Serif", a
// Windows bitmap font that Linux desktops do not have; Liberation Sans Narrow
// (Debian's fonts-liberation) stands in for it, being the free face whose
// widths keep every text of the program inside its control at the pixel size
// asked for. The status bar and the application's own boxes use the desktop's
// font in place of the form's; a desktop theme's font can be far larger than
// an 8-point bitmap font and cut the panels short, so the layer fixes that
// font too. It is the same face at the same pixel size: each further face
// costs the start-up a font file opened and a glyph cache filled.

#include <QFont>
#include <QString>

inline QFont substituteFont(const QString& family, int pixelSize)
{
    QFont font(family == QLatin1String("MS Sans Serif") ? QStringLiteral("Liberation Sans Narrow") : family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The desktop's font, for the status bar and the application's own boxes.
inline QFont desktopFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
