#pragma once

// A label whose text assistive technology reads through the text interface,
// and not by its name. Orca 48 reads a label's text only through that
// interface, and Qt gives a QLabel none (up to 6.8 at least), so such a
// label was read as nothing; Orca 43 reads the text there too where a
// label has it, and would show a name on the braille display beside it.

class QLabel;

namespace Accessibility {

void exposeText(QLabel& label);

}
