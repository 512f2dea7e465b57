#pragma once

// Conversions between the layer's plain values and Qt's, kept in one place.

#include "vcl/System.h"

#include <QString>
#include <Qt>

inline QString toQt(const String& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline String fromQt(const QString& text)
{
    return text.toLatin1().toStdString();
}

inline Qt::Alignment toQt(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
