// The program's entry: finds its folders, sets up the application, creates the
// eight windows in their order and runs the message loop until the main window
// closes.

#include <cstdlib>

#include "browser/LumirelForms.h"
#include "browser/Unit1.h"
#include "platform/app/TApplication.h"

int main() {
    Unit1Initialize();
    if (!Application->Initialize()) return EXIT_FAILURE;
    Application->SetTitle("Lumirel");
    CreateProgramForms();
    return Application->Run();
}
