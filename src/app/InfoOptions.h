#pragma once

// The program's only options of its own: --help and --version print their
// text on standard output. They are answered before the toolkit starts, so
// they work without a display; every other argument goes to the toolkit as
// before.

// The exit status when the arguments ask for help or the version (after the
// text is printed), or -1 when they do not and the window should start.
int AnswerInfoOption(int argc, char* argv[]);
