/*
 * Switches the main window between the single picture and the grid of thumbnails, and carries
 * clicks on tiles over to the file list. Both directions go through SpeedButton2Click, which takes
 * the mode from the button's state, so other handlers set the button first and then call it.
 * Leaving the grid only hides the tiles and keeps the scroll position, so that entering again can
 * show them without a new build.
 */
#include "browser/MyTImage.h"
#include "browser/Unit1.h"
#include "browser/Unit1Road.h"
#include "platform/app/MessageBoxes.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/controls/TTrackBar.h"
#include "platform/shell/TFileListBox.h"

namespace {

constexpr int SingleViewLineStep = 8;

// About half a row per step; it depends on the cell size, so SetThumbnailSize has to set it again.
int ThumbnailLineStep() { return (ThumbnailCellHeight + ThumbnailGap) / 2; }

}  // namespace

// The seconds field and the three boxes wait for the single view.
void TForm1::SetSlideSettingsEnabled(bool Enabled) {
    for (TControl* control : {static_cast<TControl*>(SpinEdit1), static_cast<TControl*>(CheckBox1),
                              static_cast<TControl*>(CheckBox2), static_cast<TControl*>(CheckBox3)})
        control->SetEnabled(Enabled);
}

void TForm1::SpeedButton2Click(TObject* Sender) {
    SetThumbnailMode(SpeedButton2->Down());
    if (ThumbnailMode)
        EnterThumbnailView();
    else
        LeaveThumbnailView(Sender);
}

void TForm1::EnterThumbnailView() {
    // SpeedButton2Click has already switched the mode, so a refusal takes back both mode and
    // button; nothing of the single view has changed yet.
    if (FileListBox1->Count() > PictureRoad::MaxThumbnails) {
        SetThumbnailMode(false);
        ShowMessage(PictureRoad::ThumbnailLimitText());
        SpeedButton2->SetDown(false);
        return;
    }
    Image1->Hide();
    ScrollBox1->SetAutoScroll(true);
    SpeedButton2->Font()->SetColor(clRed);
    ScrollBox1->VertScrollBar()->SetIncrement(ThumbnailLineStep());
    ScrollBox1->VertScrollBar()->SetVisible(true);
    // The slide show ends; its controls wait for the single view.
    EndSlideShow();
    SpeedButton1->SetEnabled(false);
    Button2->SetEnabled(false);
    SetSlideSettingsEnabled(false);
    TrackBar1->Hide();
    Image2->Hide();
    ClearPictures();
    for (TLabel* label : {Label1, Label2, Label4}) label->SetCaption("");
    if (ThumbnailsBuilt) {
        for (int i = 0; i < ThumbnailCount; ++i) Thumbnails[i]->Show();
        // The saved position goes first: SelectThumbnail then scrolls only if the selected row is
        // not fully in view.
        ScrollBox1->VertScrollBar()->SetPosition(ThumbnailScrollPos);
        SelectThumbnail(FileListBox1->ItemIndex());
    } else if (FileListBox1->Count() >= 1) {
        BuildThumbnails();
        SelectThumbnail(FileListBox1->ItemIndex());
    }
}

void TForm1::LeaveThumbnailView(TObject* Sender) {
    SpeedButton2->Font()->SetColor(clBlack);
    // Read before UpdateView below lays out the single picture, which moves the bar to 0.
    ThumbnailScrollPos = ScrollBox1->VertScrollBar()->Position();
    ScrollBox1->SetAutoScroll(false);
    ScrollBox1->VertScrollBar()->SetIncrement(SingleViewLineStep);
    if (FileListBox1->Count() >= 1) {
        SpeedButton1->SetEnabled(true);
        Button2->SetEnabled(true);
    }
    SetSlideSettingsEnabled(true);
    TrackBar1->Show();
    Image2->Show();
    HideThumbnails();
    ReadJPEGFile(Sender);
    Image1->Show();
    UpdateView(true, true);
}

// Checks the limit before pressing the button, so a refused double-click leaves button and mode
// alone.
void TForm1::Image1DblClick(TObject* Sender) {
    if (FileListBox1->Count() > PictureRoad::MaxThumbnails) {
        ShowMessage(PictureRoad::ThumbnailLimitText());
        return;
    }
    SpeedButton2->SetDown(true);
    SpeedButton2Click(Sender);
}

// Returns false and changes nothing when the sender is not a tile.
bool TForm1::SelectTileFile(TObject* Sender) {
    const auto* tile = dynamic_cast<MyTImage*>(Sender);
    if (tile == nullptr) return false;
    FileListBox1->SetItemIndex(tile->FileIndex);
    SelectThumbnail(tile->FileIndex);
    return true;
}

void TForm1::ThumbnailClick(TObject* Sender) {
    if (!SelectTileFile(Sender)) return;
    ShowFilePosition();
    ShowFileInfo();
}

void TForm1::Image2ContextPopup(TObject* Sender, TPoint, bool& Handled) {
    // The tile under the mouse is framed first, so the menu's commands act on it.
    ThumbnailClick(Sender);
    Handled = false;
}

void TForm1::ThumbnailDblClick(TObject* Sender) {
    if (!SelectTileFile(Sender)) return;
    SpeedButton2->SetDown(false);
    SpeedButton2Click(Sender);
    UpdateView(true, true);
}

// The argument is an index into ThumbnailSizes, not a size in pixels.
void TForm1::N24Click(TObject*) { SetThumbnailSize(3); }
void TForm1::N10Click(TObject*) { SetThumbnailSize(2); }
void TForm1::N13Click(TObject*) { SetThumbnailSize(1); }
void TForm1::N14Click(TObject*) { SetThumbnailSize(0); }

void TForm1::SetThumbnailSize(int Index) {
    // The items are disabled at other times; this keeps a direct call as harmless.
    if (!ThumbnailMode || !ThumbnailsBuilt) return;
    // ArrangeThumbnails scrolls to the top, so the selection is made again afterwards to bring its
    // row into view. A saved -1 takes the frame off tile 0 again and leaves nothing selected.
    const int selected = SelectedThumbnail;
    SelectThumbnail(0);
    ThumbnailCellWidth = ThumbnailCellHeight = ThumbnailSizes[Index];
    ArrangeThumbnails();
    SelectThumbnail(selected);
    ScrollBox1->VertScrollBar()->SetIncrement(ThumbnailLineStep());
}
