/*
 * Draws value histograms of the main window's picture on two images. DrawHistogram counts the
 * pixel bytes, scales the counts to the curve height and draws them on Image2, then weights those
 * same scaled counts by luminance and draws the result on Image1. The counts are changed in place,
 * so the order of the steps matters. The remaining handlers manage the window's size, its
 * transparency and its place relative to the main window.
 */
#include "browser/Unit7.h"

#include <vector>

#include "browser/Unit1.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TStatusBar.h"
#include "platform/controls/TTrackBar.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

TForm7* Form7 = nullptr;

int SavedHeight = 0;
int SavedWidth = 0;

namespace {

// The frame around the client area when the sizes were saved. The window
// manager's frame is known only once the window is shown, so what it adds
// since then is added to the saved sizes too.
int SavedFrameWidth = 0;
int SavedFrameHeight = 0;

constexpr int CurveHeight = 200;
// Image y grows downwards, so a value is subtracted from this line: 0 lies at y = 201 and 200 at y
// = 1.
constexpr int BottomLine = 201;
constexpr TColor Grey = RGB(128, 128, 128);
constexpr TColor CurveRed = RGB(255, 0, 0);
constexpr TColor CurveGreen = RGB(0, 128, 0);
constexpr TColor CurveBlue = RGB(0, 0, 255);
constexpr TColor CurveWhite = RGB(255, 255, 255);

// The luminance weights, as extended-precision constants: the products they
// take part in are formed in extended precision.
constexpr long double WeightR = 0.299L;
constexpr long double WeightG = 0.587L;
constexpr long double WeightB = 0.114L;

// value × factor in extended precision, truncated toward zero.
int Scaled(long double value, double factor) { return static_cast<int>(value * factor); }

// 200 / largest, or 0 for a picture without pixels: then every curve lies on
// the bottom line.
double HeightFactor(int largest) { return largest > 0 ? double(CurveHeight) / largest : 0.0; }

// Also puts the pen into a known state. DrawCurve sets only the colour, so it relies on this
// having run on the same image.
void ClearToGrey(TImage* image) {
    TCanvas* canvas = image->Canvas();
    canvas->Pen()->SetMode(pmCopy);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Brush()->SetColor(Grey);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(Rect(0, 0, image->Picture()->Width(), image->Picture()->Height()));
}

// Value i becomes the point (i + 1, 201 - value), so 256 values span x = 1 to 256. The fraction of
// a luminance value is dropped here.
template <class Values>
void DrawCurve(TImage* image, const Values& values, TColor colour) {
    std::vector<TPoint> points(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        points[i] = Point(static_cast<int>(i) + 1, BottomLine - static_cast<int>(values[i]));
    TCanvas* canvas = image->Canvas();
    canvas->Pen()->SetColor(colour);
    canvas->Polyline(points);
}

void DrawColourCurves(TImage* image, const THistogramCounts& counts) {
    DrawCurve(image, counts.R, CurveRed);
    DrawCurve(image, counts.G, CurveGreen);
    DrawCurve(image, counts.B, CurveBlue);
}

}  // namespace

// Every format other than pf8bit is read as three bytes per pixel, so a picture with another pixel
// size must be converted before it comes here.
THistogramCounts Histogram::Count(const TBitmap& picture) {
    THistogramCounts counts;
    if (picture.Empty()) return counts;
    const int width = picture.Width();
    for (int y = 0; y < picture.Height(); ++y) {
        const unsigned char* row = picture.ScanLine(y);
        if (picture.PixelFormat() == pf8bit) {
            for (int x = 0; x < width; ++x) {
                const unsigned char v = row[x];
                ++counts.R[v];
                ++counts.G[v];
                ++counts.B[v];
            }
        } else {
            for (int x = 0; x < width; ++x) {
                ++counts.B[row[3 * x]];
                ++counts.G[row[3 * x + 1]];
                ++counts.R[row[3 * x + 2]];
            }
        }
    }
    return counts;
}

// One factor serves all three channels, which keeps their heights comparable: with a largest count
// of 4000 the factor is 0.05, and a count of 1000 in any channel becomes 50.
void Histogram::ScaleToHeight(THistogramCounts& counts) {
    int largest = 0;
    for (const auto* values : {&counts.R, &counts.G, &counts.B})
        for (int v : *values)
            if (v > largest) largest = v;
    const double factor = HeightFactor(largest);
    for (auto* values : {&counts.R, &counts.G, &counts.B})
        for (int& v : *values) v = Scaled(v, factor);
}

// The weights add up to 1, so equal counts in the three channels give that same count back, apart
// from rounding.
TLuminance Histogram::Luminance(const THistogramCounts& counts) {
    TLuminance y{};
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = static_cast<double>(counts.R[i] * WeightR + counts.G[i] * WeightG +
                                   counts.B[i] * WeightB);
    return y;
}

// The luminance must have been computed from these counts before the call, since they are
// overwritten here. The factor comes from the luminance alone, so the three weighted channels at
// an index add up to about its scaled luminance.
void Histogram::ScaleWeighted(THistogramCounts& counts, TLuminance& luminance) {
    int largest = 0;
    for (double y : luminance)
        if (y > largest) largest = static_cast<int>(y);
    const double factor = HeightFactor(largest);
    for (std::size_t i = 0; i < luminance.size(); ++i) {
        counts.R[i] = Scaled(counts.R[i] * WeightR, factor);
        counts.G[i] = Scaled(counts.G[i] * WeightG, factor);
        counts.B[i] = Scaled(counts.B[i] * WeightB, factor);
        luminance[i] = static_cast<double>(static_cast<long double>(luminance[i]) * factor);
    }
}

TForm7::TForm7(TComponent* Owner) : TForm(Owner) { CreateComponents(); }

// The global pointer is cleared only if it still refers to this window, so destroying one instance
// does not drop another.
TForm7::~TForm7() {
    if (Form7 == this) Form7 = nullptr;
}

void TForm7::DrawHistogram(TImage* Image) {
    // The one copy of the picture (decoded now if it was not yet), released
    // also when the decoding fails.
    TBitmap picture;
    picture.Assign(Image->Picture()->Graphic());
    THistogramCounts counts = Histogram::Count(picture);

    Histogram::ScaleToHeight(counts);
    ClearToGrey(Image2);
    // With GrayDisplay set, one channel stands for all three; an 8-bit picture fills them with
    // equal counts.
    if (GrayDisplay)
        DrawCurve(Image2, counts.R, CurveWhite);
    else
        DrawColourCurves(Image2, counts);

    // Works on the counts as already scaled to 200 and truncated for Image2, not on the raw pixel
    // counts.
    TLuminance luminance = Histogram::Luminance(counts);
    Histogram::ScaleWeighted(counts, luminance);
    ClearToGrey(Image1);
    // The luminance curve is drawn last, so it lies over the colour curves where they cross.
    if (!GrayDisplay) DrawColourCurves(Image1, counts);
    DrawCurve(Image1, luminance, CurveWhite);
}

// Has to run before either size button is used, because SetSavedSize measures from these four
// values.
void TForm7::FormCreate(TObject*) {
    SavedHeight = Height();
    SavedWidth = Width();
    SavedFrameWidth = Width() - ClientWidth();
    SavedFrameHeight = Height() - ClientHeight();
}

// The last term is the growth of the frame since creation. With a saved height of 400, a saved
// frame of 0 and a frame of 30 now, an extra of 200 gives 400 + 200 + 30 = 630, which leaves the
// client area exactly 200 higher.
void TForm7::SetSavedSize(int extraHeight, int extraWidth) {
    SetHeight(SavedHeight + extraHeight + (Height() - ClientHeight() - SavedFrameHeight));
    SetWidth(SavedWidth + extraWidth + (Width() - ClientWidth() - SavedFrameWidth));
    Form1->BringToFront();
}

// The main window's button stays disabled while this window is open; FormClose enables it again.
void TForm7::FormShow(TObject*) {
    Form1->SpeedButton2->SetEnabled(false);
    SetTop(Form1->Top() + 2);
    SetLeft(Form1->Left() + 2);
}

void TForm7::FormClose(TObject*, TCloseAction&) {
    HistogramOpen = false;
    Form1->SpeedButton2->SetEnabled(true);
    Form1->ScrollBox1->Repaint();
}

void TForm7::Button1Click(TObject*) { Close(); }

void TForm7::TabSheet1Show(TObject*) {
    StatusBar1->SetSimpleText("RGB補正あり");
    Form1->BringToFront();
}

void TForm7::TabSheet2Show(TObject*) {
    StatusBar1->SetSimpleText("RGB補正なし");
    Form1->BringToFront();
}

void TForm7::Button2Click(TObject*) { SetSavedSize(0, 0); }

void TForm7::Button3Click(TObject*) { SetSavedSize(200, 256); }

void TForm7::CheckBox1Click(TObject*) {
    if (CheckBox1->Checked()) {
        // The value is set before blending is switched on, so the window does not first appear
        // with an older one.
        SetAlphaBlendValue(TrackBar1->Position());
        SetAlphaBlend(true);
    } else {
        SetAlphaBlend(false);
    }
    Form1->BringToFront();
}

void TForm7::TrackBar1Change(TObject*) {
    SetAlphaBlendValue(TrackBar1->Position());
    Form1->BringToFront();
}
