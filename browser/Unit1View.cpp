/*
 * Works out how large the main picture is shown and where it sits in its scroll box, and fills the
 * size and zoom labels. The PictureView functions calculate on plain numbers; the TForm1 methods
 * feed them from the controls and apply the results. UpdateView runs the steps in order: decode
 * options, layout, labels, view centre, guide. The globals carry state between the steps, with the
 * view centre held as a fraction of the scroll range so that it can be applied to a picture of
 * another size.
 */
#include "browser/Unit1View.h"

#include <algorithm>
#include <cmath>

#include "browser/Unit1.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TTrackBar.h"
#include "platform/graphics/DecodePool.h"
#include "platform/graphics/TJPEGImage.h"

namespace PictureView {

// A position outside the table takes the nearest end, so the index stays in range.
const ZoomStep& ZoomStepAt(int position) {
    position = std::clamp(position, MinZoomPosition, MaxZoomPosition);
    return ZoomSteps[position - MinZoomPosition];
}

// Rounds up: with jpegScale 3 the divisor is 8, and 1001 pixels give (1001 + 7) / 8 = 126, not
// 125.
int ScaledExtent(int fullExtent, int jpegScale) {
    const int denominator = 1 << jpegScale;
    return (fullExtent + denominator - 1) / denominator;
}

// Without Stretch the decoded size is already the size to show, so the factor is not applied to
// it.
int ZoomedExtent(int decodedExtent, const ZoomStep& step) {
    if (!step.Stretch) return decodedExtent;
    return static_cast<int>(std::trunc(decodedExtent * step.ZoomFactor));
}

namespace {

// Only a too-large axis in scroll mode keeps the picture's full extent and its saved centre.
// Outside scroll mode a too-large picture is squeezed into the client extent, and a smaller one is
// centred: 600 in 800 starts at 200 / 2 - 1 = 99.
void PlaceAxis(AxisLayout& axis, int client, int picture, bool scrollMode) {
    if (scrollMode) {
        if (axis.TooLarge) {
            axis.ResetPosition = true;
            axis.ImagePos = 0;
            axis.ImageExtent = picture;
        } else {
            axis.ImageExtent = client;
            // The extent was just set to the client's, so this gives -1.
            axis.ImagePos = (client - axis.ImageExtent) / 2 - 1;
            axis.CentreReset = true;
        }
        return;
    }
    axis.CentreReset = true;
    if (axis.TooLarge) {
        axis.ImagePos = 0;
        axis.ImageExtent = client;
    } else {
        axis.ImageExtent = picture;
        axis.ImagePos = (client - picture) / 2 - 1;
    }
}

}  // namespace

// The first of two steps, kept apart from PlaceImage so that the caller can set the ranges and
// measure the client area again in between. A picture exactly as large as the area counts as
// fitting.
Layout DecideLayout(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight,
                    bool scrollChecked) {
    Layout layout;
    layout.TooTall = clientHeight < pictureHeight;
    layout.TooWide = clientWidth < pictureWidth;
    layout.ScrollMode = (layout.TooTall || layout.TooWide) && scrollChecked;
    layout.Vert.TooLarge = layout.TooTall;
    layout.Horz.TooLarge = layout.TooWide;
    // In scroll mode both axes get the picture's extent, also the one on which it fits.
    layout.Vert.Range = layout.ScrollMode ? pictureHeight : 0;
    layout.Horz.Range = layout.ScrollMode ? pictureWidth : 0;
    return layout;
}

// Takes the client size as it is now, but keeps the TooLarge flags and the scroll mode that
// DecideLayout chose.
void PlaceImage(Layout& layout, int clientWidth, int clientHeight, int pictureWidth,
                int pictureHeight) {
    PlaceAxis(layout.Vert, clientHeight, pictureHeight, layout.ScrollMode);
    PlaceAxis(layout.Horz, clientWidth, pictureWidth, layout.ScrollMode);
}

Layout LayoutPicture(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight,
                     bool scrollChecked) {
    Layout layout =
        DecideLayout(clientWidth, clientHeight, pictureWidth, pictureHeight, scrollChecked);
    PlaceImage(layout, clientWidth, clientHeight, pictureWidth, pictureHeight);
    return layout;
}

// Ties go to the even neighbour: 12.5 gives 12, 37.5 gives 38.
int RoundHalfEven(double value) {
    // nearbyint follows the default rounding mode, which is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

// A 1000 x 800 picture shown at 600 x 400 with zoom factor 0.5 has rX 0.6 and rY 0.5: the mark is
// red and the label reads 25 %, the smaller of 30 and 25.
SizeAndZoom DescribeSizeAndZoom(int pictureWidth, int pictureHeight, int imageWidth,
                                int imageHeight, double zoomFactor) {
    SizeAndZoom labels;
    labels.Size = "ｻｲｽﾞ : " + std::to_string(pictureWidth) + "×" + std::to_string(pictureHeight);
    // A picture that reports no size (an empty file) counts as shown unreduced.
    double rY = pictureHeight > 0 ? static_cast<double>(imageHeight) / pictureHeight : 1.0;
    double rX = pictureWidth > 0 ? static_cast<double>(imageWidth) / pictureWidth : 1.0;
    // In scroll mode the image can be wider or taller than a picture that fits, which gives a
    // ratio above 1; cutting it to 1 keeps the percentage at the zoom factor.
    if (rY >= 1 && rX >= 1) {
        rY = 1;
        rX = 1;
    } else {
        labels.Mark = "■";
        labels.MarkColourSet = true;
        labels.MarkColour = (rY <= 2.0 / 3.0 || rX <= 2.0 / 3.0) ? MarkYellow : MarkLime;
        if (rY <= 0.5 || rX <= 0.5) labels.MarkColour = MarkRed;
    }
    const int pY = RoundHalfEven(zoomFactor * rY * 100);
    const int pX = RoundHalfEven(zoomFactor * rX * 100);
    labels.Percent = std::to_string(std::min(pY, pX)) + " %";
    return labels;
}

// The middle of the visible part as a fraction of the range: position 100, client 400 and range
// 1000 give 300 / 1000 = 0.3. A range of 0 means nothing scrolls and counts as centred.
double SavedCentre(int scrollPosition, int clientExtent, int scrollRange) {
    if (scrollRange <= 0) return 0.5;
    return (scrollPosition + clientExtent / 2.0) / scrollRange;
}

// The reverse of SavedCentre at a possibly new extent: centre 0.3 of 2000 with client 400 gives
// 600 - 200 = 400. Near an edge the result can be negative.
int CentredPosition(int imageExtent, double centre, int clientExtent) {
    return static_cast<int>(std::trunc(imageExtent * centre - clientExtent / 2.0));
}

}  // namespace PictureView

bool GrayDisplay = false;
int JpegScale = PictureView::ScaleQuarter;
double ZoomFactor = 0.25;
// The size at the current zoom step, before any squeezing into the window; not the file's full
// size.
int PictureWidth = 0;
int PictureHeight = 0;
bool TooTall = false;
bool TooWide = false;
bool ScrollMode = false;
double ViewCentreX = 0.5;
double ViewCentreY = 0.5;

namespace {

// Null for an empty image or a graphic that is not a JPEG; the option setters then do nothing.
TJPEGImage* JpegOf(TImage* image) { return dynamic_cast<TJPEGImage*>(image->Picture()->Graphic()); }

}  // namespace

bool TForm1::HasPicture() const { return Image1->Picture()->Graphic() != nullptr; }

void TForm1::TrackBar1Change(TObject*) {
    RestartSlideTimer();
    const PictureView::ZoomStep& step = PictureView::ZoomStepAt(TrackBar1->Position());
    JpegScale = step.JpegScale;
    ZoomFactor = step.ZoomFactor;
    DropReadAhead();
    UpdateView(false, true);
}

void TForm1::UpdateView(bool ResetCentre, bool Redecode) {
    if (!HasPicture()) return;
    if (Redecode) SetMainJpegOptions();
    LayoutImage(Redecode);
    ShowSizeAndZoom();
    // Must follow LayoutImage, which records the centre from the scroll bars on entry and would
    // overwrite a reset made earlier.
    if (ResetCentre) {
        ViewCentreX = 0.5;
        ViewCentreY = 0.5;
    }
    if (ScrollMode) RestoreViewCentre();
    DrawGuide();
}

namespace {

// Set while the picture is laid out: the scroll bars that the new ranges bring
// or take resize the picture area, and that resize must not lay it out (and
// record the centre from the positions just reset) inside the layout itself.
bool LayingOut = false;

// The destructor clears the flag on an exception too. Scopes must not nest, as the inner one would
// clear the flag for the outer.
struct LayoutScope {
    LayoutScope() { LayingOut = true; }
    ~LayoutScope() { LayingOut = false; }
    LayoutScope(const LayoutScope&) = delete;
    LayoutScope& operator=(const LayoutScope&) = delete;
};

}  // namespace

void TForm1::LayoutImage(bool Reload) {
    const LayoutScope scope;
    // Comes before the bars are touched: a reload sets both positions to 0, and the old centre
    // would be lost.
    SaveViewCentre();
    TControlScrollBar* horz = ScrollBox1->HorzScrollBar();
    TControlScrollBar* vert = ScrollBox1->VertScrollBar();
    if (Reload) {
        const PictureView::ZoomStep& step = PictureView::ZoomStepAt(TrackBar1->Position());
        TGraphic* graphic = Image1->Picture()->Graphic();
        PictureHeight = PictureView::ZoomedExtent(graphic->Height(), step);
        PictureWidth = PictureView::ZoomedExtent(graphic->Width(), step);
        Image1->SetStretch(step.Stretch);
        vert->SetPosition(0);
        Image1->SetTop(0);
        horz->SetPosition(0);
        Image1->SetLeft(0);
    }
    PictureView::Layout layout =
        PictureView::DecideLayout(ScrollBox1->ClientWidth(), ScrollBox1->ClientHeight(),
                                  PictureWidth, PictureHeight, CheckBox1->Checked());
    TooTall = layout.TooTall;
    TooWide = layout.TooWide;
    ScrollMode = layout.ScrollMode;
    vert->SetRange(layout.Vert.Range);
    horz->SetRange(layout.Horz.Range);
    // The bars that the ranges bring take their room from the client area.
    PictureView::PlaceImage(layout, ScrollBox1->ClientWidth(), ScrollBox1->ClientHeight(),
                            PictureWidth, PictureHeight);
    if (layout.Vert.ResetPosition) vert->SetPosition(0);
    Image1->SetTop(layout.Vert.ImagePos);
    Image1->SetHeight(layout.Vert.ImageExtent);
    // Replaces the centre saved on entry where the axis has nothing to scroll. In scroll mode a
    // fitting axis still has a range, so client 800 over range 600 would have been saved as 0.67.
    if (layout.Vert.CentreReset) ViewCentreY = 0.5;
    if (layout.Horz.ResetPosition) horz->SetPosition(0);
    Image1->SetLeft(layout.Horz.ImagePos);
    Image1->SetWidth(layout.Horz.ImageExtent);
    if (layout.Horz.CentreReset) ViewCentreX = 0.5;
}

// Needs the layout done first, since it compares the image's placed size with the picture's.
void TForm1::ShowSizeAndZoom() {
    const PictureView::SizeAndZoom labels = PictureView::DescribeSizeAndZoom(
        PictureWidth, PictureHeight, Image1->Width(), Image1->Height(), ZoomFactor);
    Label1->SetCaption(labels.Size);
    Label2->SetCaption(labels.Mark);
    if (labels.MarkColourSet) Label2->Font()->SetColor(labels.MarkColour);
    Label4->SetCaption(labels.Percent);
}

void TForm1::SaveViewCentre() {
    if (!HasPicture()) return;
    const TControlScrollBar* horz = ScrollBox1->HorzScrollBar();
    const TControlScrollBar* vert = ScrollBox1->VertScrollBar();
    ViewCentreX =
        PictureView::SavedCentre(horz->Position(), ScrollBox1->ClientWidth(), horz->Range());
    ViewCentreY =
        PictureView::SavedCentre(vert->Position(), ScrollBox1->ClientHeight(), vert->Range());
}

// Called in scroll mode only, where the image on a too-large axis has the picture's full extent.
void TForm1::RestoreViewCentre() {
    if (TooTall) {
        ScrollBox1->VertScrollBar()->SetPosition(PictureView::CentredPosition(
            Image1->Height(), ViewCentreY, ScrollBox1->ClientHeight()));
    }
    if (TooWide) {
        ScrollBox1->HorzScrollBar()->SetPosition(
            PictureView::CentredPosition(Image1->Width(), ViewCentreX, ScrollBox1->ClientWidth()));
    }
}

void TForm1::SetMainJpegOptions() {
    if (TJPEGImage* jpeg = JpegOf(Image1)) jpeg->SetDecodeOptions(MainJpegOptions());
}

void TForm1::SetGuideJpegOptions() {
    if (TJPEGImage* jpeg = JpegOf(Image3)) jpeg->SetDecodeOptions(GuideJpegOptions());
}

// Scrolling changes the layout alone, so the picture's size and decode options are left as they
// are.
void TForm1::CheckBox1Click(TObject*) {
    RestartSlideTimer();
    UpdateView(true, false);
}

void TForm1::CheckBox3Click(TObject*) {
    GrayDisplay = CheckBox3->Checked();
    DropReadAhead();
    if (HasPicture()) SetMainJpegOptions();
    RestartSlideTimer();
}

void TForm1::ScrollBox1OnResize(TObject*) {
    if (!ThumbnailMode) {
        if (!LayingOut) UpdateView(false, false);
        return;
    }
    if (!ThumbnailsBuilt) return;
    ArrangeThumbnails();
    // ArrangeThumbnails has scrolled to the top; selecting again brings the framed row back into
    // view. With nothing selected, the first tile is framed.
    SelectThumbnail(SelectedThumbnail == -1 ? 0 : SelectedThumbnail);
}
