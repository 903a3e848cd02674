/*
 * Draws the range guide, an overlay with a red frame around the visible part of the picture, and
 * turns mouse drags on the guide or the picture into scroll positions. The free functions do the
 * arithmetic on a ViewState snapshot; the form's handlers set the scroll bars and then redraw with
 * DrawGuide. A press stores the drag state in globals that the move and release handlers read.
 * Scroll messages redraw the guide only once HookPictureArea has run.
 */
#include "browser/Unit1Guide.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "browser/Unit1.h"
#include "platform/app/Messages.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TScrollBox.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace RangeGuide {

namespace {

int TruncToInt(double value) { return static_cast<int>(std::trunc(value)); }

// (a * b) / c with an integer product and a floating division, truncated.
int ScaleTrunc(std::int64_t a, std::int64_t b, std::int64_t c) {
    // The 64-bit product keeps large pictures from overflowing int. Callers rule out a zero c
    // first.
    return TruncToInt(static_cast<double>(a * b) / static_cast<double>(c));
}

}  // namespace

Box GuideBox(int decodedWidth, int decodedHeight) {
    Box box;
    if (decodedWidth <= 0 || decodedHeight <= 0) return box;  // no size: an empty box
    const double width = static_cast<double>(decodedWidth) / decodedHeight * BandHeight;
    if (width < MaxWidth) {
        // 1200 x 1600 gives 0.75 * 38 = 28.5, so a box 28 wide at full band height.
        box.Width = TruncToInt(width);
        return box;
    }
    // Past 60 the box is scaled to 60 wide and centred in the band.
    const int fullWidth = width > 1e9 ? 1000000000 : TruncToInt(width);
    // 1920 x 1080 gives a full width of 67, so the height is 60 / 67 * 38 = 34 and Top becomes 3.
    // An extremely wide picture ends with height 0.
    box.Height = TruncToInt(static_cast<double>(MaxWidth) / fullWidth * BandHeight);
    box.Width = MaxWidth;
    box.Top = (BandHeight - box.Height) / 2 + BandTop;
    return box;
}

Rect GuideFrame(const ViewState& view, int w, int h) {
    if (!view.ScrollMode || view.PictureWidth <= 0 || view.PictureHeight <= 0) {
        // With no scrolling or no picture size, the frame surrounds the whole box, one pixel in
        // from its edges.
        return {1, 1, w - 1, h - 1};
    }
    Rect frame;
    frame.Left = ScaleTrunc(view.ScrollX, w, view.PictureWidth);
    frame.Top = ScaleTrunc(view.ScrollY, h, view.PictureHeight);
    // Uses Left before it is raised to 1 below, so that nudge doesn't shift the right edge.
    // Picture 2000, view 800, scroll 500 and box 60 give Left 15 and Right 39.
    frame.Right = frame.Left + ScaleTrunc(view.ClientWidth, w, view.PictureWidth);
    frame.Bottom = frame.Top + ScaleTrunc(view.ClientHeight, h, view.PictureHeight);
    if (frame.Right >= w) frame.Right = w - 1;
    if (frame.Bottom >= h) frame.Bottom = h - 1;
    if (frame.Left == 0) frame.Left = 1;
    if (frame.Top == 0) frame.Top = 1;
    return frame;
}

ScrollTarget PositionFromGuide(int x, int y, int boxWidth, int boxHeight, const ViewState& view) {
    ScrollTarget target;
    if (boxWidth > 0) {
        target.MoveX = true;
        // Half the view is taken off so that the point lands in the middle: x 30 of 60, picture
        // 2000 and view 800 give 1000 - 400 = 600. Near the left edge the result is negative.
        target.X = ScaleTrunc(x, view.PictureWidth, boxWidth) - view.ClientWidth / 2;
    }
    if (boxHeight > 0) {
        target.MoveY = true;
        target.Y = ScaleTrunc(y, view.PictureHeight, boxHeight) - view.ClientHeight / 2;
    }
    return target;
}

std::function<std::int64_t()> PanClock = [] {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
};

bool PanStepDue(std::int64_t lastMs, std::int64_t nowMs) {
    // The absolute difference keeps panning alive when the system clock is set back; a signed one
    // would drop moves until the clock caught up. Exactly 10 ms is not yet due.
    return std::llabs(nowMs - lastMs) > PanIntervalMs;
}

}  // namespace RangeGuide

bool GuideDragging = false;
bool PanDragging = false;
int PanStartX = 0;
int PanStartY = 0;
// Scroll positions at the press; the release compares against them to tell a click from a drag.
int PanStartScrollX = 0;
int PanStartScrollY = 0;
std::int64_t PanLastTime = 0;

namespace {

// Whatever the overlay keeps in this colour shows the guide copy beneath.
constexpr TColor GuideClearColour = clWhite;

RangeGuide::ViewState ViewStateOf(const TScrollBox* area) {
    RangeGuide::ViewState view;
    view.ScrollMode = ScrollMode;
    view.ScrollX = area->HorzScrollBar()->Position();
    view.ScrollY = area->VertScrollBar()->Position();
    view.ClientWidth = area->ClientWidth();
    view.ClientHeight = area->ClientHeight();
    view.PictureWidth = PictureWidth;
    view.PictureHeight = PictureHeight;
    return view;
}

}  // namespace

void TForm1::DrawGuide() {
    TGraphic* picture = Image1->Picture()->Graphic();
    if (picture == nullptr) return;
    const RangeGuide::Box box = RangeGuide::GuideBox(picture->Width(), picture->Height());
    Image2->SetTop(box.Top);
    Image2->SetHeight(box.Height);
    Image2->SetWidth(box.Width);
    // Image3 gets the same bounds as the overlay, so the frame lines up with the copy beneath.
    Image3->SetBounds(Image2->Left(), Image2->Top(), Image2->Width(), Image2->Height());

    TBitmap* overlay = Image2->Picture()->Bitmap();
    overlay->SetSize(box.Width, box.Height);
    TCanvas* canvas = overlay->Canvas();
    canvas->Brush()->SetColor(GuideClearColour);
    canvas->FillRect(Rect(0, 0, box.Width, box.Height));
    const RangeGuide::Rect frame =
        RangeGuide::GuideFrame(ViewStateOf(ScrollBox1), box.Width, box.Height);
    canvas->Brush()->SetColor(clRed);
    canvas->FrameRect(Rect(frame.Left, frame.Top, frame.Right, frame.Bottom));
    overlay->Modified();
}

void TForm1::HookPictureArea() {
    // Call once only: a second call would save our own handler as the old one, and each message
    // would then recurse without end.
    OldScrollBoxWndProc = ScrollBox1->WindowProc;
    ScrollBox1->WindowProc = std::bind_front(&TForm1::ScrollBoxWndProc, this);
}

void TForm1::ScrollBoxWndProc(TMessage& Message) {
    // Drawn before the box moves: the closing end-of-scroll message then shows the final state.
    if (Message.Msg == WM_HSCROLL || Message.Msg == WM_VSCROLL) DrawGuide();
    OldScrollBoxWndProc(Message);
}

void TForm1::PositionByGuide(int X, int Y) {
    if (!HasPicture()) return;
    const RangeGuide::ScrollTarget target = RangeGuide::PositionFromGuide(
        X, Y, Image2->Width(), Image2->Height(), ViewStateOf(ScrollBox1));
    if (target.MoveX) ScrollBox1->HorzScrollBar()->SetPosition(target.X);
    if (target.MoveY) ScrollBox1->VertScrollBar()->SetPosition(target.Y);
}

void TForm1::Image2MouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
    // Only arms the drag; the view moves at the first mouse move or at the release.
    if (Button == mbLeft) GuideDragging = true;
}

void TForm1::Image2MouseMove(TObject*, TShiftState, int X, int Y) {
    if (!GuideDragging) return;
    PositionByGuide(X, Y);
    DrawGuide();
}

void TForm1::Image2MouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (Button != mbLeft || !GuideDragging) return;
    GuideDragging = false;
    // Applied on release too, so a plain click on the guide also moves the view.
    PositionByGuide(X, Y);
    DrawGuide();
}

bool TForm1::CanPan() const { return !ThumbnailMode && HasPicture(); }

void TForm1::Image1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (!CanPan() || Button != mbLeft) return;
    PanDragging = true;
    PanLastTime = RangeGuide::PanClock();
    PanStartX = X;
    PanStartY = Y;
    PanStartScrollX = ScrollBox1->HorzScrollBar()->Position();
    PanStartScrollY = ScrollBox1->VertScrollBar()->Position();
}

void TForm1::Image1MouseMove(TObject*, TShiftState, int X, int Y) {
    if (!CanPan() || !PanDragging) return;
    if (!RangeGuide::PanStepDue(PanLastTime, RangeGuide::PanClock())) return;
    // Image1 moves with the contents, so the distance from the grabbed point is what is
    // left to scroll; a dropped move is made up here.
    TControlScrollBar* horz = ScrollBox1->HorzScrollBar();
    TControlScrollBar* vert = ScrollBox1->VertScrollBar();
    // Grabbed at 300 and now at 260, the view scrolls 40 further; the grabbed point is then back
    // under the pointer and the distance is zero again.
    horz->SetPosition(horz->Position() - (X - PanStartX));
    vert->SetPosition(vert->Position() - (Y - PanStartY));
    DrawGuide();
    // Read again after the redraw, so the interval runs from the end of this step.
    PanLastTime = RangeGuide::PanClock();
}

void TForm1::Image1MouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
    if (!CanPan()) return;
    if (PanDragging && Button == mbLeft) PanDragging = false;
    TControlScrollBar* horz = ScrollBox1->HorzScrollBar();
    TControlScrollBar* vert = ScrollBox1->VertScrollBar();
    // Nothing moved since the press: a click, which brings the pressed point to the middle.
    if (horz->Position() == PanStartScrollX && vert->Position() == PanStartScrollY) {
        // PanStartX is measured on the picture itself, so the current scroll position isn't added:
        // a press at 900 in a view of 800 scrolls to 500.
        horz->SetPosition(PanStartX - ScrollBox1->ClientWidth() / 2);
        vert->SetPosition(PanStartY - ScrollBox1->ClientHeight() / 2);
    }
    DrawGuide();
}
