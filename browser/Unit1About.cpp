// The main window's side of the About window.

#include "browser/Unit1.h"
#include "browser/Unit7.h"
#include "browser/Unit8.h"
#include "platform/controls/TLabel.h"

void TForm1::About1Click(TObject*) {
    Form8->SetCaption("");
    Form8->Label1->SetCaption("  Lumirel  Version 1.9.6");
    Form8->Label2->SetCaption("  JPEG画像とExif情報のビューア");
    SetEnabled(false);
    // Also while the histogram window is closed: it is enabled again with the main window.
    Form7->SetEnabled(false);
    Form8->Show();
    Form8->SetWindowState(wsNormal);
}
