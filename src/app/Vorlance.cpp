// The program entry: the application object creates the quiz window and
// runs it until the window closes.

#include "ui/Main.h"
#include "vcl/TApplication.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(FrmMain);
    Application->Run();
    return 0;
}
