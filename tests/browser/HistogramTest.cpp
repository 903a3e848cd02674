// The histogram window: counting the raw bytes of the main picture, the two
// scalings, the curves, and the window's own controls.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "browser/Unit7.h"
#include "browser/forms/Form7.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TPageControl.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TStatusBar.h"
#include "platform/controls/TTrackBar.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/shell/TFileListBox.h"
#include "tests/browser/MainWindowFixture.h"

namespace {

constexpr unsigned char Padding = 77;

// A 24-bit picture of one colour whose row padding holds a value that must
// never be counted.
std::unique_ptr<TBitmap> SolidBitmap(int width, int height, TColor colour) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = bitmap->ScanLine(y);
        std::memset(row, Padding, bitmap->BytesPerLine());
        for (int x = 0; x < width; ++x) {
            row[3 * x] = GetBValue(colour);
            row[3 * x + 1] = GetGValue(colour);
            row[3 * x + 2] = GetRValue(colour);
        }
    }
    return bitmap;
}

TEST(HistogramCounting, TwentyFourBitRowsCountBlueGreenRedAndNeverTheirPadding) {
    // 5 pixels of 3 bytes: each row carries one byte of padding.
    const auto bitmap = SolidBitmap(5, 3, RGB(30, 20, 10));
    ASSERT_EQ(bitmap->BytesPerLine(), 16);
    const THistogramCounts counts = Histogram::Count(*bitmap);
    EXPECT_EQ(counts.R[30], 15);
    EXPECT_EQ(counts.G[20], 15);
    EXPECT_EQ(counts.B[10], 15);
    EXPECT_EQ(counts.R[Padding] + counts.G[Padding] + counts.B[Padding], 0);
}

TEST(HistogramCounting, EightBitRowsCountEachByteInAllThreeArrays) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf8bit);
    bitmap.SetSize(3, 2);  // rows of 3 bytes and one of padding
    for (int y = 0; y < 2; ++y) {
        unsigned char* row = bitmap.ScanLine(y);
        row[0] = 5;
        row[1] = 5;
        row[2] = 200;
        row[3] = Padding;
    }
    const THistogramCounts counts = Histogram::Count(bitmap);
    for (const auto* values : {&counts.R, &counts.G, &counts.B}) {
        EXPECT_EQ((*values)[5], 4);
        EXPECT_EQ((*values)[200], 2);
        EXPECT_EQ((*values)[Padding], 0);
    }
}

TEST(HistogramScaling, TheLargestCountBecomes200Or199WhereTheFactorFallsShort) {
    struct Case {
        int largest;
        int scaled;
    };
    // 200 / 9 as a double lies just below 22.2...; 9 times it, formed in
    // extended precision, falls short of 200. 200 / 3 lies just above.
    for (const Case& c : {Case{9, 199}, Case{3, 200}, Case{1, 200}, Case{200, 200}}) {
        THistogramCounts counts;
        counts.G[7] = c.largest;
        counts.R[8] = 1;
        Histogram::ScaleToHeight(counts);
        EXPECT_EQ(counts.G[7], c.scaled) << c.largest;
        EXPECT_EQ(counts.R[8], 200 / c.largest) << c.largest;  // truncated
    }
}

TEST(HistogramScaling, APictureWithoutPixelsLeavesEveryValueAtZero) {
    TBitmap empty;
    THistogramCounts counts = Histogram::Count(empty);
    Histogram::ScaleToHeight(counts);
    TLuminance luminance = Histogram::Luminance(counts);
    Histogram::ScaleWeighted(counts, luminance);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(counts.R[i] + counts.G[i] + counts.B[i], 0);
        EXPECT_EQ(luminance[i], 0.0);
    }
}

TEST(HistogramScaling, WeightedCurvesAndLuminanceOfOneColour) {
    THistogramCounts counts = Histogram::Count(*SolidBitmap(4, 4, RGB(30, 20, 10)));
    Histogram::ScaleToHeight(counts);
    TLuminance luminance = Histogram::Luminance(counts);
    EXPECT_DOUBLE_EQ(luminance[30], 200 * 0.299);
    EXPECT_DOUBLE_EQ(luminance[20], 200 * 0.587);
    // The largest luminance 117.4 gives the factor 200 / 117.
    Histogram::ScaleWeighted(counts, luminance);
    EXPECT_EQ(counts.R[30], 102);  // 59.8 * 200 / 117
    EXPECT_EQ(counts.G[20], 200);  // 117.4 * 200 / 117
    EXPECT_EQ(counts.B[10], 38);   // 22.8 * 200 / 117
    EXPECT_NEAR(luminance[20], 117.4 * 200 / 117, 1e-9);
    EXPECT_EQ(counts.R[0] + counts.G[255], 0);
}

// --- The window, with the main window and its pictures ---

class Histogram7 : public MainWindowFixture {
protected:
    static TColor At(TImage* image, int x, int y) { return image->Canvas()->Pixels(x, y); }

    // A folder of solid pictures, the first one shown.
    void ShowSolidFolder(const std::vector<JpegFixture::TRgb>& colours, bool grey = false) {
        const std::string folder = temp_.MakeFolder("solid");
        for (std::size_t i = 0; i < colours.size(); ++i) {
            JpegFixture::TKind kind;
            kind.Width = 32;
            kind.Height = 16;
            kind.Grey = grey;
            kind.Solid = colours[i];
            JpegFixture::Save(folder + "/s" + std::to_string(i) + ".jpg", JpegFixture::Make(kind));
        }
        ChooseFolder(folder);
        RunUntilIdle();
    }

    void Open() { Form1->Button2Click(Form1->Button2); }
};

constexpr TColor Grey = RGB(128, 128, 128);
constexpr TColor White = RGB(255, 255, 255);

TEST_F(Histogram7, OpeningDrawsBothTabsOverTheMainWindowAndDisablesTheThumbnailButton) {
    ShowSolidFolder({{250, 0, 0}});
    Form1->SetBounds(100, 80, 800, 600);
    Open();
    EXPECT_TRUE(HistogramOpen);
    EXPECT_TRUE(Form7->Visible());
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_FALSE(Form1->SpeedButton2->Enabled());
    EXPECT_EQ(Form7->Left(), Form1->Left() + 2);
    EXPECT_EQ(Form7->Top(), Form1->Top() + 2);
    EXPECT_EQ(Form7->FormStyle(), fsStayOnTop);
    EXPECT_EQ(Form7->BorderIcons(), 0u);
    EXPECT_EQ(Form7->StatusBar1->SimpleText(), "RGB補正あり");

    // The drawing surfaces have the images' design size.
    EXPECT_EQ(Form7->Image2->Picture()->Width(), Form7Design::ImageWidth);
    EXPECT_EQ(Form7->Image2->Picture()->Height(), Form7Design::ImageHeight);
    // RGB表示: red, green and blue on grey; the blue curve lies on the bottom
    // line, and red rises near 250.
    TImage* rgb = Form7->Image2;
    EXPECT_EQ(At(rgb, 100, 100), Grey);
    EXPECT_EQ(At(rgb, 1, 201), RGB(0, 0, 255));
    EXPECT_EQ(At(rgb, 255, 201), RGB(0, 0, 255));
    int redTop = 300;
    for (int x = 240; x < 258; ++x)
        for (int y = 0; y < 202; ++y)
            if (At(rgb, x, y) == RGB(255, 0, 0)) redTop = std::min(redTop, y);
    EXPECT_LT(redTop, 150);
    // 全体表示: the white luminance curve, drawn last, covers the bottom line.
    EXPECT_EQ(At(Form7->Image1, 50, 201), White);
    EXPECT_EQ(At(Form7->Image1, 50, 100), Grey);

    // The other tab.
    Form7->PageControl1->SetActivePage(Form7->TabSheet2);
    EXPECT_EQ(Form7->StatusBar1->SimpleText(), "RGB補正なし");
    Form7->PageControl1->SetActivePage(Form7->TabSheet1);
    EXPECT_EQ(Form7->StatusBar1->SimpleText(), "RGB補正あり");
}

TEST_F(Histogram7, GreyDisplayDrawsOneWhiteCurveAndLeavesTheTopTwentyBinsEmpty) {
    const std::string folder = temp_.MakeFolder("pattern");
    JpegFixture::Save(folder + "/a.jpg", JpegFixture::Make(128, 96));
    Form1->CheckBox3->SetChecked(true);
    ASSERT_TRUE(GrayDisplay);
    ChooseFolder(folder);
    RunUntilIdle();
    Open();
    TBitmap copy;
    copy.Assign(Form1->Image1->Picture()->Graphic());
    ASSERT_EQ(copy.PixelFormat(), pf8bit);
    const THistogramCounts counts = Histogram::Count(copy);
    for (int v = 236; v < 256; ++v) EXPECT_EQ(counts.R[v], 0) << v;

    for (TImage* image : {Form7->Image1, Form7->Image2})
        for (int x = 237; x <= 255; ++x) EXPECT_EQ(At(image, x, 201), White) << x;
    // No colour anywhere on either tab.
    for (TImage* image : {Form7->Image1, Form7->Image2})
        for (int y = 0; y < Form7Design::ImageHeight; y += 3)
            for (int x = 0; x < Form7Design::ImageWidth; ++x) {
                const TColor c = At(image, x, y);
                ASSERT_TRUE(c == Grey || c == White) << x << "," << y;
            }
}

TEST_F(Histogram7, AOneComponentPictureIsCountedByteForByteInColourDisplayToo) {
    ShowSolidFolder({{90, 90, 90}}, true);
    Open();
    TBitmap copy;
    copy.Assign(Form1->Image1->Picture()->Graphic());
    ASSERT_EQ(copy.PixelFormat(), pf8bit);
    const THistogramCounts counts = Histogram::Count(copy);
    EXPECT_EQ(counts.R, counts.G);
    EXPECT_EQ(counts.G, counts.B);
    // The three curves lie on each other; blue, drawn last, shows.
    int blueTop = -1;
    for (int y = 0; y < 202 && blueTop < 0; ++y)
        for (int x = 80; x < 100; ++x)
            if (At(Form7->Image2, x, y) == RGB(0, 0, 255)) {
                blueTop = y;
                break;
            }
    EXPECT_EQ(blueTop, 1);
}

TEST_F(Histogram7, ThePictureBytesAtBothEndsReachTheCurvesEnds) {
    TImage picture(nullptr);
    picture.Picture()->SetGraphic(SolidBitmap(4, 4, RGB(0, 0, 0)).get());
    Form7->DrawHistogram(&picture);
    // All pixels at 0: the first point of every curve is at the top.
    EXPECT_EQ(At(Form7->Image2, 1, 1), RGB(0, 0, 255));
    EXPECT_EQ(At(Form7->Image2, 0, 1), Grey);
    EXPECT_EQ(At(Form7->Image2, 3, 201), RGB(0, 0, 255));

    picture.Picture()->SetGraphic(SolidBitmap(4, 4, RGB(255, 255, 255)).get());
    Form7->DrawHistogram(&picture);
    // All at 255: the curve climbs in its last column toward (256, 1), a
    // point that closes the line and is not drawn itself.
    int top = 300;
    for (int y = 0; y < 202; ++y)
        if (At(Form7->Image2, 256, y) == RGB(0, 0, 255)) top = std::min(top, y);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(At(Form7->Image2, 256, 1), Grey);
    EXPECT_EQ(At(Form7->Image2, 254, 201), RGB(0, 0, 255));
}

TEST_F(Histogram7, SizeButtonsKeepToTheInitialSizeAndItsDoubleWithinTheLimits) {
    ShowSolidFolder({{10, 20, 30}});
    Open();
    const int height = Form7->Height();
    const int width = Form7->Width();
    EXPECT_EQ(Form7->ClientWidth(), Form7Design::ClientWidth);
    EXPECT_EQ(Form7->ClientHeight(), Form7Design::ClientHeight);

    // The drawing's area grows by as much as the drawing's own size.
    for (int i = 0; i < 2; ++i) {
        Form7->Button3Click(Form7->Button3);
        EXPECT_EQ(Form7->Height(), height + 200);
        EXPECT_EQ(Form7->Width(), width + 256);
        EXPECT_EQ(Form7->Image1->Width(), Form7Design::ImageWidth + 256);
        EXPECT_EQ(Form7->Image1->Height(), Form7Design::ImageHeight + 200);
    }
    // The drawing is stretched, not redrawn.
    EXPECT_EQ(Form7->Image1->Picture()->Width(), Form7Design::ImageWidth);
    EXPECT_GT(Form7->Image1->Width(), Form7Design::ImageWidth);
    Form7->Button2Click(Form7->Button2);
    EXPECT_EQ(Form7->Height(), height);
    EXPECT_EQ(Form7->Width(), width);

    // The window's limits hold against any size.
    Form7->SetBounds(Form7->Left(), Form7->Top(), 5000, 10);
    EXPECT_EQ(Form7->ClientWidth(), Form7Design::MaxClientWidth);
    EXPECT_EQ(Form7->ClientHeight(), Form7Design::ClientHeight);
}

TEST_F(Histogram7, TransparencyFollowsTheCheckBoxAndTheTrackBar) {
    EXPECT_TRUE(Form7->AlphaBlend());
    EXPECT_EQ(Form7->AlphaBlendValue(), 235);
    EXPECT_TRUE(Form7->CheckBox1->Checked());
    EXPECT_EQ(Form7->TrackBar1->Position(), 200);

    Form7->CheckBox1->SetChecked(false);
    EXPECT_FALSE(Form7->AlphaBlend());
    Form7->TrackBar1->SetPosition(150);
    EXPECT_FALSE(Form7->AlphaBlend());
    EXPECT_EQ(Form7->AlphaBlendValue(), 150);
    Form7->CheckBox1->SetChecked(true);
    EXPECT_TRUE(Form7->AlphaBlend());
    EXPECT_EQ(Form7->AlphaBlendValue(), 150);
    Form7->TrackBar1->SetPosition(50);  // kept within 100..255
    EXPECT_EQ(Form7->AlphaBlendValue(), 100);
}

TEST_F(Histogram7, ClosingAndReopeningDrawsTheCurrentPictureAtTheNewPlace) {
    ShowSolidFolder({{250, 0, 0}, {0, 0, 250}});
    Open();
    Form7->PageControl1->SetActivePage(Form7->TabSheet2);
    Form7->Button1Click(Form7->Button1);
    EXPECT_FALSE(Form7->Visible());
    EXPECT_FALSE(HistogramOpen);
    EXPECT_TRUE(Form1->SpeedButton2->Enabled());

    // While closed, a new picture is not drawn.
    Form1->FileListBox1->SetItemIndex(1);
    Form1->ReadJPEGFile(Form1);
    RunUntilIdle();
    int redTop = 300;
    for (int x = 240; x < 258; ++x)
        for (int y = 0; y < 202; ++y)
            if (At(Form7->Image2, x, y) == RGB(255, 0, 0)) redTop = std::min(redTop, y);
    EXPECT_LT(redTop, 150);

    Form1->SetBounds(150, 120, 800, 600);
    Open();
    EXPECT_EQ(Form7->Left(), Form1->Left() + 2);
    EXPECT_EQ(Form7->Top(), Form1->Top() + 2);
    // The active tab is kept, and the blue picture is drawn now.
    EXPECT_EQ(Form7->PageControl1->ActivePage(), Form7->TabSheet2);
    EXPECT_EQ(Form7->StatusBar1->SimpleText(), "RGB補正なし");
    bool blueSpike = false;
    for (int x = 240; x < 258; ++x) blueSpike |= At(Form7->Image2, x, 1) == RGB(0, 0, 255);
    EXPECT_TRUE(blueSpike);

    // While open, each new picture is drawn at the idle moment.
    Form1->FileListBox1->SetItemIndex(0);
    Form1->ReadJPEGFile(Form1);
    RunUntilIdle();
    bool redSpike = false;
    for (int x = 240; x < 258; ++x) redSpike |= At(Form7->Image2, x, 1) == RGB(255, 0, 0);
    EXPECT_TRUE(redSpike);
}

TEST_F(Histogram7, APictureThatFailedToDecodeOpensTheWindowWithFlatCurves) {
    const std::string folder = temp_.MakeFolder("broken");
    temp_.MakeFile("broken/a.jpg", "no picture at all");
    ChooseFolder(folder);
    RunUntilIdle();
    ASSERT_EQ(Form1->Image1->Picture()->Graphic(), nullptr);
    Open();
    EXPECT_TRUE(HistogramOpen);
    EXPECT_TRUE(Form7->Visible());
    EXPECT_TRUE(modal_.Boxes.empty());
    EXPECT_EQ(At(Form7->Image2, 100, 201), RGB(0, 0, 255));
    EXPECT_EQ(At(Form7->Image1, 100, 201), White);
    EXPECT_EQ(At(Form7->Image1, 100, 200), Grey);
}

// The picture fails only when it is decoded for the counting: the window is
// open all the same, and the error then reaches the error box.
TEST_F(Histogram7, ADecodeErrorWhileCountingStillOpensTheWindowThenShowsTheError) {
    const std::string folder = temp_.MakeFolder("late");
    JpegFixture::Save(folder + "/broken.jpg",
                      JpegFixture::BreakLastScan(JpegFixture::Make(320, 240, false, true)));
    ChooseFolder(folder);
    ASSERT_NE(Form1->Image1->Picture()->Graphic(), nullptr);
    modal_.Boxes.clear();
    EXPECT_FALSE(Application->Dispatch([this] { Open(); }));
    EXPECT_TRUE(HistogramOpen);
    EXPECT_TRUE(Form7->Visible());
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Icon, biError);
}

TEST_F(Histogram7, ClosingWithAnEmptyListStillEnablesTheThumbnailButton) {
    ChooseFolder(temp_.MakeFolder("empty"));
    Open();
    Form7->Close();
    EXPECT_FALSE(HistogramOpen);
    EXPECT_TRUE(Form1->SpeedButton2->Enabled());
}

TEST_F(Histogram7, InTheThumbnailViewTheWindowOpensWithItsLastDrawing) {
    ShowSolidFolder({{250, 0, 0}});
    Open();
    Form7->Close();
    Form1->SetThumbnailMode(true);
    Form7->Image2->Canvas()->SetPixels(100, 100, RGB(1, 2, 3));
    Open();
    EXPECT_TRUE(Form7->Visible());
    EXPECT_EQ(At(Form7->Image2, 100, 100), RGB(1, 2, 3));
    Form1->SetThumbnailMode(false);
}

}  // namespace
