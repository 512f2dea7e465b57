#include "TOvcPictureField.h"

#include <QPalette>

TOvcPictureField::TOvcPictureField(QWidget* parent)
    : QLineEdit(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    // Disabled, the field keeps the window colour and greys its text.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Base, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Disabled, QPalette::WindowText));
    setPalette(colours);
    setCursor(Qt::IBeamCursor);
}

void TOvcPictureField::SetRange(int low, int high)
{
    m_rangeLow = low;
    m_rangeHigh = high;
}

void TOvcPictureField::SetAsInteger(int value)
{
    setText(QString::number(value));
}

std::int16_t TOvcPictureField::AsInteger() const
{
    bool isNumber = false;
    const int value = text().trimmed().toInt(&isNumber);
    if (!isNumber || value < m_rangeLow || value > m_rangeHigh)
        return 0;
    return static_cast<std::int16_t>(value);
}
