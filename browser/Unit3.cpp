#include "browser/Unit3.h"

#include "browser/Unit1.h"
#include "exif/MakerNoteLister.h"
#include "platform/controls/TListBox.h"
#include "platform/controls/TScrollBox.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* Owner) : TForm(Owner) { CreateComponents(); }

void TForm3::AddMakerNoteLine(const std::string& FileName) {
    std::string text;
    MakerNoteLister::ListCanonMakerNote(FileName, text);
    // The bare name: the part after the last "/", or the whole text without one.
    ListBox1->Items()->Add(FileName.substr(FileName.find_last_of('/') + 1) + text);
}

// Hidden, with its lines; the main window's picture area is repainted where
// the list window covered it.
void TForm3::FormClose(TObject*, TCloseAction&) { Form1->ScrollBox1->Invalidate(); }
