// The maker-note list of the listed files, in the maker-note list window.

#include <string>

#include "browser/Unit1.h"
#include "browser/Unit3.h"
#include "exif/MakerNoteLister.h"
#include "platform/controls/TListBox.h"
#include "platform/shell/TFileListBox.h"

namespace {

// Room for a long maker note once the list is filled.
constexpr int FilledScrollWidth = 8000;

}  // namespace

// A file that cannot be opened ends the command through the error box; the
// lines made before it stay, and the window is not shown.
void TForm1::CanonExifIFDListClick(TObject*) {
    const TStrings* files = FileListBox1->Items();
    if (files->Count() == 0) return;
    Form3->ListBox1->Items()->Clear();
    const int count = files->Count();
    for (int i = 0; i < count; ++i) {
        const std::string& name = (*files)[i];
        std::string text;
        MakerNoteLister::ListCanonMakerNote(name, text);
        if (!text.empty()) Form3->AddMakerNoteLine(name);
    }
    Form3->ListBox1->SetScrollWidth(FilledScrollWidth);
    Form3->SetCaption("Canon Exif IFD");
    Form3->Show();
    Form3->SetWindowState(wsNormal);
}
