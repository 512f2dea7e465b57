#include "vcl/TGroupBox.h"

#include "private/GroupFrame.h"

void TGroupBox::paintEvent(QPaintEvent*)
{
    paintGroupFrame(*this);
}
