// The program entry: the application object creates the quiz window and
// runs it until the window closes. --help and --version are answered first,
// without a display.

#include "InfoOptions.h"
#include "ui/Main.h"
#include "vcl/TApplication.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (const int status = AnswerInfoOption(argc, argv); status >= 0)
        return status;
    if (!TApplication::DisplayAvailable()) {
        std::fputs("vorlance: no display to show the window on (DISPLAY is not set)\n", stderr);
        return 1;
    }
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(FrmMain);
    Application->Run();
    return 0;
}
