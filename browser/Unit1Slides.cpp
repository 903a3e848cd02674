// The main window's slide show, its answers to the application's activation
// and minimizing, and the start of the full-screen show.

#include "browser/Unit1Slides.h"

#include "browser/Unit1.h"
#include "browser/Unit10.h"
#include "browser/Unit9.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/graphics/TFont.h"
#include "platform/shell/TFileListBox.h"

namespace {

// The button's caption shows whether the show is on (or paused) or off.
constexpr TColor ShowOnColour = clRed;
constexpr TColor ShowOffColour = clBlack;

}  // namespace

void TForm1::SpeedButton1Click(TObject*) {
    // Released, or refused without a word on the last file: the button springs back.
    if (!SpeedButton1->Down() ||
        !SlideShow::MayStart(CheckBox2->Checked(), FileListBox1->ItemIndex(),
                             FileListBox1->Count())) {
        EndSlideShow();
        return;
    }
    Timer1->SetInterval(SlideShow::IntervalFor(SpinEdit1->Value()));
    Timer1->SetEnabled(true);
    SpeedButton1->Font()->SetColor(ShowOnColour);
}

void TForm1::SpinEdit1Change(TObject*) {
    Timer1->SetInterval(SlideShow::IntervalFor(SpinEdit1->Value()));
}

void TForm1::Timer1Timer(TObject*) {
    const int count = FileListBox1->Count();
    if (count == 0) return;
    const int index = FileListBox1->ItemIndex();
    if (index >= count - 1) {
        // Without repeat the show waits here until an earlier file is selected.
        if (!CheckBox2->Checked()) return;
        FileListBox1->SetItemIndex(0);
        ReadJPEGFile(this);
        return;
    }
    FileListBox1->SetItemIndex(index + 1);
    ReadJPEGFile(this);
    // The road lets other handlers run: the list is taken as they left it.
    if (!CheckBox2->Checked() && FileListBox1->Count() == FileListBox1->ItemIndex() + 1)
        EndSlideShow();
}

void TForm1::EndSlideShow() {
    SpeedButton1->SetDown(false);
    SpeedButton1->Font()->SetColor(ShowOffColour);
    Timer1->SetEnabled(false);
}

void TForm1::RestartSlideTimer() {
    if (!Timer1->Enabled()) return;
    Timer1->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TForm1::ApplicationDeactive(TObject*) {
    if (!RunInBackground) Timer1->SetEnabled(false);
}

void TForm1::ApplicationActivate(TObject*) {
    if (SpeedButton1->Down()) Timer1->SetEnabled(true);
}

// A minimize also deactivates the program on most window managers, in either
// order; both leave the show off, since the button is released here.
void TForm1::ApplicationOnMinimize(TObject*) { EndSlideShow(); }

void TForm1::ActOnBackClick(TObject*) {
    menuActInBack->SetChecked(!menuActInBack->Checked());
    RunInBackground = menuActInBack->Checked();
}

void TForm1::N30Click(TObject*) {
    // Offered only for a list with files; the show needs one to start from.
    if (FileListBox1->Count() == 0) return;
    Form9->SetCaption("");
    Form10->SetCaption("");
    SetEnabled(false);
    Form10->Show();
    Form10->SetWindowState(wsMaximized);
    Form9->Show();
    Form9->SetWindowState(wsMaximized);
    Form9->StartShow();
}
