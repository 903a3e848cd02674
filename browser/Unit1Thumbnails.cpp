#include "browser/Unit1Thumbnails.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/MyTImage.h"
#include "browser/Unit1.h"
#include "browser/Unit1Road.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TProgressBar.h"
#include "platform/controls/TScrollBox.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/shell/TFileListBox.h"

static_assert(ThumbnailGrid::TileBox == ThumbnailSizes[3]);

namespace {

constexpr int MarkPenWidth = 12;
constexpr TColor FrameColour = clTeal;
constexpr TColor CrossColour = clMedGray;

// Counts the builds begun, so that a build overtaken by another one started
// from a handler it let through stops without touching the newer tiles.
unsigned BuildSerial = 0;

TCanvas* XorPenOn(MyTImage* tile, TColor colour) {
    TCanvas* canvas = tile->Canvas();
    canvas->Pen()->SetColor(colour);
    canvas->Pen()->SetWidth(MarkPenWidth);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetMode(pmXor);
    return canvas;
}

// The same figure drawn twice leaves every pixel as it was.
void DrawFrameFigure(MyTImage* tile, int width, int height) {
    XorPenOn(tile, FrameColour)
        ->Polyline(
            {Point(0, 0), Point(width, 0), Point(width, height), Point(0, height), Point(0, 0)});
}

void DrawCrossFigure(MyTImage* tile, int width, int height) {
    TCanvas* canvas = XorPenOn(tile, CrossColour);
    canvas->MoveTo(0, 0);
    canvas->LineTo(width, height);
    canvas->MoveTo(0, height);
    canvas->LineTo(width, 0);
}

}  // namespace

MyTImage* TForm1::ThumbnailAt(int Index) const {
    return Index >= 0 && Index < ThumbnailCount ? Thumbnails[Index] : nullptr;
}

void TForm1::FreeThumbnails() {
    const int count = ThumbnailCount;
    ThumbnailCount = 0;
    SelectedThumbnail = -1;
    for (int i = 0; i < count; ++i) {
        delete Thumbnails[i];
        Thumbnails[i] = nullptr;
    }
}

void TForm1::ShowProgress(int Steps) {
    ProgressBar1->SetStep(1);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(Steps);
    ProgressBar1->SetPosition(0);
    ProgressBar1->SetTop((ScrollBox1->ClientHeight() - ProgressBar1->Height()) / 2);
    ProgressBar1->SetLeft((ScrollBox1->ClientWidth() - ProgressBar1->Width()) / 2);
    // Over the tiles, which are made after it.
    ProgressBar1->BringToFront();
    ProgressBar1->Show();
}

MyTImage* TForm1::MakeThumbnail(int FileIndex, const std::string& Path) {
    auto* tile = new MyTImage(this);
    tile->SetVisible(false);
    tile->SetParent(ScrollBox1);
    tile->OnClick = std::bind_front(&TForm1::ThumbnailClick, this);
    tile->FileIndex = FileIndex;
    tile->FilePath = Path;
    tile->OnDblClick = std::bind_front(&TForm1::ThumbnailDblClick, this);
    tile->SetPopupMenu(PopupMenu1);
    tile->OnContextPopup = std::bind_front(&TForm1::Image2ContextPopup, this);
    tile->SetAutoSize(false);
    tile->SetProportional(true);
    tile->SetStretch(true);
    tile->SetCenter(true);
    return tile;
}

void TForm1::BuildThumbnails() {
    const unsigned build = ++BuildSerial;
    // A handler let through may start a newer build, or change the folder or
    // leave the view without one: the tiles of this build then stand for nothing shown.
    const std::string directory = FileListBox1->Directory();
    const bool inView = ThumbnailMode;
    const auto overtaken = [&] {
        return build != BuildSerial || FileListBox1->Directory() != directory ||
               ThumbnailMode != inView;
    };
    Application->ProcessMessages();
    if (overtaken()) return;
    const int selected = FileListBox1->ItemIndex();
    FreeThumbnails();
    // The box scrolls back at once now that the rows have gone, not at its next
    // update, which would carry the progress bar placed below down with them.
    for (TControlScrollBar* bar : {ScrollBox1->HorzScrollBar(), ScrollBox1->VertScrollBar()})
        bar->SetPosition(bar->Position());
    const int count = FileListBox1->Count();
    // The list was checked against the limit before the pass; one re-read in
    // the pass may have grown it, and the tile table holds no more.
    if (count > PictureRoad::MaxThumbnails) return;
    std::vector<std::string> paths;
    for (int j = 0; j < count; ++j)
        paths.push_back(FileListBox1->Directory() + "/" + FileListBox1->Items()->Strings(j));

    ShowProgress(count);

    // The new tiles are counted only once all are made: until then nothing
    // outside the build sees them, and a failed or overtaken build frees them.
    std::vector<std::unique_ptr<MyTImage>> made;
    {
        SetEnabled(false);
        struct EnableAgain {
            TForm1* form;
            ~EnableAgain() { form->SetEnabled(true); }
        } enableAgain{this};
        try {
            const auto pictures =
                ThumbnailGrid::MakeTilePictures(paths, ThumbnailGrid::TileDecoding);
            for (int j = 0; j < count; ++j) {
                made.emplace_back(MakeThumbnail(j, paths[j]));
                MyTImage* tile = made.back().get();
                std::unique_ptr<TBitmap> picture = pictures->Take(j);
                tile->SetWidth(picture->Width());
                tile->SetHeight(picture->Height());
                tile->Picture()->TakeGraphic(std::move(picture));
                ProgressBar1->StepIt();
                Application->ProcessMessages();
                if (overtaken()) {
                    ProgressBar1->Hide();  // there may be no newer build to hide it
                    return;
                }
            }
        } catch (...) {
            ProgressBar1->Hide();
            throw;
        }
    }
    for (int j = 0; j < count; ++j) Thumbnails[j] = made[j].release();
    ThumbnailCount = count;

    ProgressBar1->Hide();
    FileListBox1->SetItemIndex(selected);
    DeleteMarkCount = 0;
    SetThumbnailsBuilt(true);
    SelectedThumbnail = -1;
    ArrangeThumbnails();
    ShowFilePosition();
    ShowFileInfo();
}

void TForm1::ArrangeThumbnails() {
    const int clientWidth = ScrollBox1->ClientWidth();
    int columns = ThumbnailGrid::ColumnCount(clientWidth, ThumbnailCellWidth, ThumbnailGap);
    if (columns == 0) columns = 1;
    const int margin =
        ThumbnailGrid::GridMargin(clientWidth, columns, ThumbnailCellWidth, ThumbnailGap);
    ThumbnailColumns = columns;
    ScrollBox1->VertScrollBar()->SetPosition(0);
    ScrollBox1->HorzScrollBar()->SetPosition(0);
    for (int i = 0; i < ThumbnailCount; ++i) {
        MyTImage* tile = Thumbnails[i];
        tile->Show();
        tile->SetBounds(margin + (i % columns) * (ThumbnailCellWidth + ThumbnailGap),
                        (i / columns) * (ThumbnailCellHeight + ThumbnailGap) + ThumbnailGap,
                        ThumbnailCellWidth, ThumbnailCellHeight);
    }
}

void TForm1::HideThumbnails() {
    for (int i = 0; i < ThumbnailCount; ++i) Thumbnails[i]->Hide();
}

void TForm1::SelectThumbnail(int Index) {
    if (Index < 0 || Index >= ThumbnailCount) {
        if (MyTImage* framed = ThumbnailAt(SelectedThumbnail))
            DrawFrameFigure(framed, framed->Picture()->Width(), framed->Picture()->Height());
        SelectedThumbnail = -1;
        return;
    }
    DrawThumbnailMarks(Index, true);
    SelectedThumbnail = Index;
    const int rowTop =
        (Index / ThumbnailColumns) * (ThumbnailCellHeight + ThumbnailGap) + ThumbnailGap;
    TControlScrollBar* bar = ScrollBox1->VertScrollBar();
    if (rowTop < bar->Position()) bar->SetPosition(rowTop - ThumbnailGap);
    // The box clamps each position, so the second test sees where the first one left it.
    const int clientHeight = ScrollBox1->ClientHeight();
    if (bar->Position() + clientHeight < rowTop + ThumbnailCellHeight)
        bar->SetPosition(rowTop + ThumbnailCellHeight + ThumbnailGap - clientHeight);
}

void TForm1::DrawThumbnailMarks(int Index, bool MoveFrame) {
    if (MoveFrame) {
        // Erased at the size it was drawn at: the framed tile's own picture size.
        if (MyTImage* framed = ThumbnailAt(SelectedThumbnail))
            DrawFrameFigure(framed, framed->Picture()->Width(), framed->Picture()->Height());
    }
    MyTImage* tile = Thumbnails[Index];
    WorkBitmap->Assign(tile->Picture()->Graphic());
    tile->Picture()->SetGraphic(WorkBitmap);
    if (MoveFrame) DrawFrameFigure(tile, WorkBitmap->Width(), WorkBitmap->Height());
    if (tile->DeleteMark != tile->CrossDrawn) {
        DrawCrossFigure(tile, WorkBitmap->Width(), WorkBitmap->Height());
        tile->CrossDrawn = tile->DeleteMark;
    }
}
