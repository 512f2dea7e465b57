#include "InfoOptions.h"

#include <cstdio>
#include <cstring>

namespace {

const char helpText[] =
    "Usage: vorlance [--help | --version]\n"
    "A humorous self-rating quiz of 50 questions, played in a window.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "The program takes no other options of its own; it needs a display.\n";

const char versionText[] =
    "The Vorlance Test " VORLANCE_VERSION "\n"
    "Copyright 2026 The Vorlance Test developers\n"
    "This is free software under the MIT licence.\n";

// The first of the two options on the command line decides which text is
// printed, wherever it stands.
const char* infoText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return helpText;
        if (std::strcmp(argv[i], "--version") == 0)
            return versionText;
    }
    return nullptr;
}

} // namespace

int AnswerInfoOption(int argc, char* argv[])
{
    const char* text = infoText(argc, argv);
    if (!text)
        return -1;
    // A closed or full standard output is a failure, as for any command
    // whose output is its whole purpose.
    const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
