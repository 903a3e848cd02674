#include "browser/Unit1Road.h"

#include "browser/Unit1.h"
#include "browser/Unit1Ahead.h"
#include "browser/Unit1View.h"
#include "exif/ExifReader.h"
#include "platform/app/MessageBoxes.h"
#include "platform/app/TApplication.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TStatusBar.h"
#include "platform/controls/TTrackBar.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/shell/FolderListing.h"
#include "platform/shell/TFileListBox.h"
#include "platform/shell/TShellTreeView.h"

namespace PictureRoad {

std::string PositionText(int itemIndex, int count) {
    return std::to_string(itemIndex + 1) + " / " + std::to_string(count);
}

std::string ThumbnailLimitText() {
    return "サムネイルは、" + std::to_string(MaxThumbnails) + "までしか表示できません。";
}

std::string FileNamePart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The slider takes the wheel in picture view alone, and the picture area takes it for scrolling in
// thumbnail view alone. Other places step through the files, so the wheel over the picture itself
// changes the file.
WheelTarget WheelTargetFor(bool thumbnailMode, bool overSlider, bool overPictureArea) {
    if (!thumbnailMode && overSlider) return WheelTarget::ZoomSlider;
    if (thumbnailMode && overPictureArea) return WheelTarget::ThumbnailScroll;
    return WheelTarget::FileStep;
}

// Rolling toward the user goes forward. With 3 files and index 2, a negative delta gives 0 when
// repeat is on and nothing when it is off. With no selection (index -1), a negative delta gives 0,
// while a positive one gives the last file or, without repeat, nothing. A zero delta gives
// nothing.
std::optional<int> WheelFileStep(int itemIndex, int count, int wheelDelta, bool repeat) {
    if (count <= 0) return std::nullopt;
    if (wheelDelta < 0) {
        if (itemIndex < count - 1) return itemIndex + 1;
        if (repeat) return 0;
        return std::nullopt;
    }
    if (wheelDelta > 0) {
        if (itemIndex > 0) return itemIndex - 1;
        if (repeat) return count - 1;
    }
    return std::nullopt;
}

}  // namespace PictureRoad

bool GuidePending = false;
bool HistogramPending = false;

void ResetPictureRoadState() {
    GrayDisplay = false;
    JpegScale = PictureView::ScaleQuarter;
    ZoomFactor = 0.25;
    PictureWidth = PictureHeight = 0;
    TooTall = TooWide = ScrollMode = false;
    ViewCentreX = ViewCentreY = 0.5;
    GuidePending = HistogramPending = false;
    GuideDragging = PanDragging = false;
    PanStartX = PanStartY = PanStartScrollX = PanStartScrollY = 0;
    PanLastTime = 0;
    ResetDecodeAheadState();
}

namespace {

// A mask that no file name matches: the list reads itself empty and keeps its folder.
constexpr const char* NoFileMask = "K,Halvnro";
constexpr const char* JpegMask = "*.jpg";
constexpr int ExifPanelCount = 5;

// Set while the message pass of a road or of a wheel step runs. A road or a
// wheel step started inside it does not pass messages again: nested passes
// would each take the next queued key or notch and nest once more, as deep as
// the queue is long.
bool roadPassRunning = false;
// A road started inside the pass left its file to the one that runs the pass.
bool roadLeftToPass = false;

// Lets the pending messages through, once; nothing inside starts another pass.
// Tells whether a road inside it left its file to the caller.
bool RoadMessagePass() {
    roadPassRunning = true;
    roadLeftToPass = false;
    struct Done {
        ~Done() { roadPassRunning = false; }
    } done;
    Application->ProcessMessages();
    return roadLeftToPass;
}

// A control's bounds in screen coordinates, through the client coordinates of its parent.
PictureRoad::ScreenRect ScreenBounds(const TControl* control, const TControl* parent) {
    const TPoint topLeft = parent->ClientToScreen(Point(control->Left(), control->Top()));
    const TPoint bottomRight = parent->ClientToScreen(
        Point(control->Left() + control->Width(), control->Top() + control->Height()));
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

}  // namespace

void TForm1::ShellTreeView1Change(TObject*, TTreeNode*) {
    const std::string folder = ShellTreeView1->Path();
    if (!FolderListing::FolderExists(folder)) {
        FileListBox1->SetMask(NoFileMask);
        return;
    }
    ForgetStepDirection();
    FileListBox1->SetDirectory(folder);
    FileListBox1->SetMask(JpegMask);
    Timer1->SetEnabled(false);
    const int count = FileListBox1->Count();
    UpDown1->SetMax(count);
    SpeedButton1->SetDown(false);
    SpeedButton1->Font()->SetColor(clBlack);
    if (count == 0) {
        ShowEmptyFolder();
        return;
    }
    FileListBox1->SetItemIndex(0);
    UpDown1->SetPosition(0);
    UpDown1->SetMax(count - 1);
    if (!HistogramOpen) SpeedButton2->SetEnabled(true);
    if (!ThumbnailMode) {
        SpeedButton1->SetEnabled(true);
        Button2->SetEnabled(true);
    }
    UpDown1->SetEnabled(true);
    if (!ThumbnailMode) {
        ReadJPEGFile(this);
        SetThumbnailsBuilt(false);
        SelectedThumbnail = -1;
        return;
    }
    SetThumbnailsBuilt(false);
    SelectedThumbnail = -1;
    if (count > PictureRoad::MaxThumbnails) {
        SetThumbnailMode(false);
        ShowMessage(PictureRoad::ThumbnailLimitText());
        SpeedButton2->SetDown(false);
        SpeedButton2Click(this);
    } else {
        BuildThumbnails();
    }
}

void TForm1::ShowEmptyFolder() {
    ClearPictures();
    SpeedButton1->SetEnabled(false);
    SpeedButton2->SetEnabled(false);
    Button2->SetEnabled(false);
    UpDown1->SetEnabled(false);
    for (TLabel* label : {Label1, Label2, Label3, Label4, Label5}) label->SetCaption("");
    for (int i = 0; i < ExifPanelCount; ++i) StatusBar1->Panels()->Items(i)->SetText("");
    // The tiles belong to the folder shown before: hidden now, freed by the next build.
    if (ThumbnailMode && ThumbnailsBuilt) HideThumbnails();
    SetThumbnailsBuilt(false);
}

void TForm1::ClearPictures() {
    PictureReplaced();
    Image1->Picture()->SetGraphic(nullptr);
    Image3->Picture()->SetGraphic(nullptr);
}

void TForm1::FileListBox1Change(TObject*) {
    // Nothing is selected only after the list was read again.
    if (FileListBox1->ItemIndex() < 0) DropReadAhead();
    if (FileListBox1->Count() > 0) ReadJPEGFile(this);
}

void TForm1::ReadJPEGFile(TObject*) {
    ShowFilePosition();
    // Started from inside another road's pass: that road, once its pass ends,
    // shows the file then selected, so this one only shows where it stands.
    if (roadPassRunning) {
        roadLeftToPass = true;
        return;
    }
    try {
        if (FileExists(FileListBox1->FileName())) {
            // The position reaches the screen before the slower work; whatever else is
            // pending runs now too, and what follows takes the list as it is then.
            RoadMessagePass();
            ShowFileInfo();
            if (!ThumbnailMode) {
                LoadMainPicture(FileListBox1->FileName());
                UpdateView(true, true);
                GuidePending = true;
                if (HistogramOpen) HistogramPending = true;
            } else {
                ClearPictures();
                SelectThumbnail(FileListBox1->ItemIndex());
            }
        }
    } catch (const EInvalidGraphic&) {
        // No JPEG that the decoder accepts: shown as an empty picture, without a message.
        ClearPictures();
    }
    RestartSlideTimer();
}

void TForm1::ShowFilePosition() {
    UpDown1->SetPosition(FileListBox1->ItemIndex());
    Label3->SetCaption(PictureRoad::PositionText(FileListBox1->ItemIndex(), FileListBox1->Count()));
}

void TForm1::ShowFileInfo() {
    CurrentFileName = FileListBox1->FileName();
    Label5->SetCaption(PictureRoad::FileNamePart(CurrentFileName));
    // ReadExif leaves its results in strings shared by the whole program, so they are copied to
    // the panels here before another read replaces them.
    ExifReader::ReadExif(CurrentFileName);
    const std::string* texts[ExifPanelCount] = {&ExifReader::ExifCamera, &ExifReader::ExifDate,
                                                &ExifReader::ExifExposure, &ExifReader::ExifLens,
                                                &ExifReader::ExifExtra};
    for (int i = 0; i < ExifPanelCount; ++i) StatusBar1->Panels()->Items(i)->SetText(*texts[i]);
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
    RestartSlideTimer();
    // The up-down position is itself the list index, so no conversion is needed.
    FileListBox1->SetItemIndex(UpDown1->Position());
    ReadJPEGFile(this);
}

void TForm1::FileListBox1ContextPopup(TObject*, TPoint MousePos, bool& Handled) {
    const int index = FileListBox1->ItemAtPos(MousePos, true);
    // Off the items, Handled suppresses the menu. On an item, that file is selected and shown
    // first, so the menu opens for the file under the pointer.
    if (index < 0) {
        Handled = true;
        return;
    }
    if (index != FileListBox1->ItemIndex()) {
        FileListBox1->SetItemIndex(index);
        ReadJPEGFile(this);
    }
    Handled = false;
}

void TForm1::FormMouseWheel(TObject*, TShiftState, int WheelDelta, TPoint MousePos, bool& Handled) {
    const bool overSlider = ScreenBounds(TrackBar1, Panel3).Contains(MousePos);
    const bool overPictureArea = ScreenBounds(ScrollBox1, this).Contains(MousePos);
    switch (PictureRoad::WheelTargetFor(ThumbnailMode, overSlider, overPictureArea)) {
        case PictureRoad::WheelTarget::ZoomSlider:
            // Each event moves the slider by one, however large the delta: -120 and -240 both add
            // 1.
            TrackBar1->SetPosition(TrackBar1->Position() + PictureRoad::SliderStep(WheelDelta));
            break;
        case PictureRoad::WheelTarget::ThumbnailScroll: {
            TControlScrollBar* bar = ScrollBox1->VertScrollBar();
            bar->SetPosition(bar->Position() +
                             (WheelDelta < 0 ? bar->Increment() : -bar->Increment()));
            break;
        }
        case PictureRoad::WheelTarget::FileStep:
            StepFileByWheel(WheelDelta);
            break;
    }
    // Marked as handled in all cases, so the default wheel scrolling does not act on the same
    // event too.
    Handled = true;
}

void TForm1::StepFileByWheel(int WheelDelta) {
    // Further wheel events run inside this pass, each one step from the selection
    // then, without a pass of their own.
    const bool roadLeft = !roadPassRunning && RoadMessagePass();
    const auto target = PictureRoad::WheelFileStep(FileListBox1->ItemIndex(), FileListBox1->Count(),
                                                   WheelDelta, CheckBox2->Checked());
    if (!target) {
        // The file a road inside the pass selected is still to be shown.
        if (roadLeft) ReadJPEGFile(this);
        return;
    }
    FileListBox1->SetItemIndex(*target);
    ReadJPEGFile(this);
}

void TForm1::ApplicationOnIdle(TObject*, bool& Done) {
    // Each flag goes once its task has been tried, so a failing task is not retried
    // at every idle moment; its error goes on to the error box.
    const bool loadGuide = GuidePending && !ThumbnailMode && FileExists(FileListBox1->FileName());
    GuidePending = false;
    // Decoded on a worker and drawn when it arrives, so it never holds up the next step.
    if (loadGuide) StartGuideCopy(FileListBox1->FileName());
    const bool drawHistogram =
        HistogramPending && HistogramOpen && FileExists(FileListBox1->FileName());
    HistogramPending = false;
    if (drawHistogram) DrawHistogramOfPicture();
    StartReadAheadWhenShown();
    Done = true;
}
