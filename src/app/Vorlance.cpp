// The program entry: the application object creates the quiz window and
// runs it until the window closes.

#include "ui/Main.h"
#include "vcl/TApplication.h"

#include <cstdio>

int main(int argc, char* argv[])
{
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
