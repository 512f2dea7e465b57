/*
 * Paints the group box through paintGroupFrame alone, without the base class's painting.
 */
#include "vcl/TGroupBox.h"

#include "private/controls/GroupFrame.h"

void TGroupBox::paintEvent(QPaintEvent*)
{
    paintGroupFrame(*this);
}
