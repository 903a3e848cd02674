/*
 * Tests drawing on a canvas: fills, frames, thin and wide lines, exclusive-or, stretched pictures,
 * and a canvas laid over a foreign painter. Each test draws on a small surface and checks single
 * pixels on both sides of an edge, or counts the pixels of a colour, so an error of one pixel
 * shows. The exclusive-or tests matter most for marks that are removed by drawing them again: they
 * need the same pixels toggled exactly once per figure.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TJPEGImage.h"
#include "tests/support/JpegFixture.h"

namespace {

// A bitmap whose every pixel differs from its neighbours, so any stray or
// missing change shows.
void FillWithNoise(TBitmap& bitmap) {
    // Works on bytes, three to a pixel, so the bitmap must have 24 bits; the cast keeps the low
    // eight bits of larger sums.
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < 3 * bitmap.Width(); ++x)
            bitmap.ScanLine(y)[x] = static_cast<unsigned char>(x * 7 + y * 13 + (x * y) % 5);
}

// Takes the pixel bytes only, without the padding at the end of a row, and so expects 24 bits as
// well.
std::vector<unsigned char> Pixels(const TBitmap& bitmap) {
    std::vector<unsigned char> bytes;
    for (int y = 0; y < bitmap.Height(); ++y)
        bytes.insert(bytes.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + 3 * bitmap.Width());
    return bytes;
}

// Pixels of the bitmap in colour c, in a rectangle; the rest must not be c.
int CountColour(const TBitmap& bitmap, TColor c) {
    int n = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) n += bitmap.PixelColor(x, y) == c;
    return n;
}

// Returns the bitmap so that the canvas can be fetched in the same expression. The tests count on
// a fresh bitmap being black.
TBitmap* Blank(TBitmap& bitmap, int w, int h) {
    bitmap.SetSize(w, h);
    return &bitmap;
}

TEST(TCanvasTest, RectanglesLeaveOutTheirRightAndBottom) {
    TBitmap bitmap;
    TCanvas* canvas = Blank(bitmap, 10, 10)->Canvas();
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect(Rect(2, 3, 5, 7));
    // Columns 2 to 4 and rows 3 to 6: the right edge 5 and the bottom edge 7 are not painted.
    EXPECT_EQ(CountColour(bitmap, clRed), 3 * 4);
    EXPECT_EQ(bitmap.PixelColor(2, 3), clRed);
    EXPECT_EQ(bitmap.PixelColor(4, 6), clRed);

    canvas->Brush()->SetColor(clBlue);
    canvas->FrameRect(Rect(0, 0, 10, 10));
    // The outline is one pixel wide: four sides of 10, less the four corners counted twice.
    EXPECT_EQ(CountColour(bitmap, clBlue), 36);
    EXPECT_EQ(bitmap.PixelColor(9, 9), clBlue);
    EXPECT_EQ(bitmap.PixelColor(1, 1), clBlack);
}

TEST(TCanvasTest, ThinLineStopsOnePixelShortOfItsEnd) {
    TBitmap bitmap;
    TCanvas* canvas = Blank(bitmap, 10, 10)->Canvas();
    canvas->Pen()->SetColor(clWhite);
    canvas->MoveTo(1, 2);
    canvas->LineTo(6, 2);
    // From x = 1 to x = 5; the end at 6 stays black.
    EXPECT_EQ(CountColour(bitmap, clWhite), 5);
    EXPECT_EQ(bitmap.PixelColor(1, 2), clWhite);
    EXPECT_EQ(bitmap.PixelColor(6, 2), clBlack);
    // The pen still moves to the end it did not paint, so a following line starts there and leaves
    // no gap.
    EXPECT_EQ(canvas->PenPos(), Point(6, 2));

    canvas->Polyline({Point(0, 9), Point(0, 5), Point(4, 5)});
    // The polyline adds five pixels down the left side, rows 9 to 5, and three along row 5, x = 1
    // to 3. The inner corner is counted once and the last point is left out, like the end of a
    // single line.
    EXPECT_EQ(CountColour(bitmap, clWhite), 5 + 8);
    EXPECT_EQ(bitmap.PixelColor(0, 9), clWhite);
    EXPECT_EQ(bitmap.PixelColor(4, 5), clBlack);
}

TEST(TCanvasTest, WidePenIsCentredOnItsPath) {
    TBitmap bitmap;
    TCanvas* canvas = Blank(bitmap, 40, 40)->Canvas();
    canvas->Pen()->SetColor(clWhite);
    canvas->Pen()->SetWidth(12);
    canvas->MoveTo(0, 20);
    canvas->LineTo(40, 20);
    // Twelve rows around y = 20 are 14 to 25: six above the path, and six from the path downwards.
    EXPECT_EQ(CountColour(bitmap, clWhite), 40 * 12);
    EXPECT_EQ(bitmap.PixelColor(10, 14), clWhite);
    EXPECT_EQ(bitmap.PixelColor(10, 25), clWhite);
    EXPECT_EQ(bitmap.PixelColor(10, 13), clBlack);
    EXPECT_EQ(bitmap.PixelColor(10, 26), clBlack);
}

TEST(TCanvasTest, ExclusiveOrCombinesEachChannelWithThePenColour) {
    TBitmap bitmap;
    TCanvas* canvas = Blank(bitmap, 4, 4)->Canvas();
    canvas->SetPixels(1, 1, RGB(0x0F, 0xF0, 0x55));
    canvas->Pen()->SetColor(RGB(0xFF, 0x0F, 0x50));
    canvas->Pen()->SetMode(pmXor);
    canvas->MoveTo(0, 1);
    canvas->LineTo(4, 1);
    // Channel by channel: 0F with FF gives F0, F0 with 0F gives FF, and 55 with 50 gives 05. On
    // black the result is the pen colour itself.
    EXPECT_EQ(bitmap.PixelColor(1, 1), RGB(0xF0, 0xFF, 0x05));
    EXPECT_EQ(bitmap.PixelColor(3, 1), RGB(0xFF, 0x0F, 0x50));
    EXPECT_EQ(bitmap.PixelColor(3, 2), clBlack);
}

// The thumbnail marks: a frame and a cross drawn with a 12-pixel pen in
// exclusive-or mode, in any order and combination, undo themselves exactly.
TEST(TCanvasTest, ExclusiveOrFiguresDrawnTwiceRestoreEveryPixel) {
    // Constants with constant values, which is why the lambdas below can use them without
    // capturing them.
    const int w = 61, h = 45;
    const auto frame = [](TCanvas& c) {
        c.Pen()->SetColor(clTeal);
        c.Polyline({Point(0, 0), Point(w, 0), Point(w, h), Point(0, h), Point(0, 0)});
    };
    const auto cross = [](TCanvas& c) {
        c.Pen()->SetColor(RGB(160, 160, 164));
        c.MoveTo(0, 0);
        c.LineTo(w, h);
        c.MoveTo(0, h);
        c.LineTo(w, 0);
    };
    // Exclusive-or does not depend on order, so a pixel v under both figures goes v ^ f ^ c ^ f ^
    // c = v. This holds only if a figure covers the same pixels both times, and a pixel where its
    // own strokes overlap is treated alike in both.
    const std::vector<std::vector<std::function<void(TCanvas&)>>> sequences = {
        {frame, frame},
        {cross, cross},
        {frame, cross, frame, cross},
        {frame, cross, cross, frame},
    };
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        TBitmap bitmap;
        bitmap.SetSize(w, h);
        FillWithNoise(bitmap);
        const std::vector<unsigned char> before = Pixels(bitmap);
        TCanvas* canvas = bitmap.Canvas();
        // Width and mode are set once here, because the figures change nothing on the pen but its
        // colour.
        canvas->Pen()->SetWidth(12);
        canvas->Pen()->SetMode(pmXor);
        for (std::size_t step = 0; step < sequences[i].size(); ++step) {
            sequences[i][step](*canvas);
            if (step == 0) {
                // Without this check, a canvas that drew nothing at all would pass.
                EXPECT_NE(Pixels(bitmap), before) << "sequence " << i;
            }
        }
        EXPECT_EQ(Pixels(bitmap), before) << "sequence " << i;
    }
}

TEST(TCanvasTest, FrameAlongThePictureEdgeCoversSixPixelsInside) {
    TBitmap bitmap;
    TCanvas* canvas = Blank(bitmap, 30, 20)->Canvas();
    canvas->Pen()->SetWidth(12);
    canvas->Pen()->SetMode(pmXor);
    canvas->Pen()->SetColor(clWhite);
    canvas->Polyline({Point(0, 0), Point(30, 0), Point(30, 20), Point(0, 20), Point(0, 0)});
    // The pen is centred on the edge, so half of its 12 pixels fall outside the picture. Rows 0 to
    // 5 remain at the top, and columns 24 to 29 at the right.
    EXPECT_EQ(bitmap.PixelColor(15, 5), clWhite);
    EXPECT_EQ(bitmap.PixelColor(15, 6), clBlack);
    EXPECT_EQ(bitmap.PixelColor(24, 10), clWhite);
    EXPECT_EQ(bitmap.PixelColor(23, 10), clBlack);
    EXPECT_EQ(bitmap.PixelColor(0, 0), clWhite);  // corners covered once, not toggled back
    EXPECT_EQ(bitmap.PixelColor(29, 19), clWhite);
}

TEST(TCanvasTest, StretchDrawDecodesAJpegIntoTheRectangle) {
    TJPEGImage jpeg;
    JpegFixture::TKind kind;
    kind.Width = 64;
    kind.Height = 32;
    kind.Solid = JpegFixture::TRgb{200, 40, 40};
    jpeg.LoadFromBytes(JpegFixture::Make(kind));
    TBitmap bitmap;
    TCanvas* canvas = Blank(bitmap, 40, 40)->Canvas();
    canvas->StretchDraw(Rect(4, 10, 36, 26), &jpeg);
    // Nothing asked for the decode before; drawing the picture brings it about.
    EXPECT_TRUE(jpeg.Decoded());
    const TColor inside = bitmap.PixelColor(20, 18);
    // JPEG is lossy and converts its colours, so the value is allowed to be a little off.
    EXPECT_NEAR(GetRValue(inside), 200, 6);
    EXPECT_NEAR(GetGValue(inside), 40, 6);
    EXPECT_EQ(bitmap.PixelColor(3, 18), clBlack);
    EXPECT_EQ(bitmap.PixelColor(20, 26), clBlack);
    // The last pixel inside the rectangle, since its right and bottom edges, 36 and 26, are left
    // out.
    EXPECT_NE(bitmap.PixelColor(35, 25), clBlack);
}

// A canvas over a painter of another device (the printer page): the same
// figures, with exclusive-or done by the painter's raster operation.
TEST(TCanvasTest, CanvasOnAPainterDrawsTheSameFigures) {
    QImage page(20, 10, QImage::Format_RGB32);
    page.fill(Qt::black);
    QPainter painter(&page);
    const auto canvas = TCanvas::OnPainter(&painter);
    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect(Rect(0, 0, 2, 2));
    // Fills the right half with red, before the mode changes, so that the line crosses both black
    // and red.
    canvas->StretchDraw(Rect(10, 0, 20, 10), &bitmap);
    canvas->Pen()->SetColor(clWhite);
    canvas->Pen()->SetMode(pmXor);
    canvas->MoveTo(0, 5);
    canvas->LineTo(20, 5);
    painter.end();
    EXPECT_EQ(page.pixel(3, 5), qRgb(255, 255, 255));
    // White over red inverts it: 255 ^ 255 = 0 in red, and 0 ^ 255 = 255 in green and blue.
    EXPECT_EQ(page.pixel(15, 5), qRgb(0, 255, 255));
    EXPECT_EQ(page.pixel(15, 4), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(3, 4), qRgb(0, 0, 0));
}

TEST(TCanvasTest, DrawingOnAPaletteBitmapTurnsItInto24Bits) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf8bit);
    bitmap.SetSize(3, 3);
    // An index into the grey ramp of a new 8-bit bitmap, so it stands for the colour (90, 90, 90).
    bitmap.ScanLine(0)[0] = 90;
    bitmap.Canvas()->Brush()->SetColor(clLime);
    bitmap.Canvas()->FillRect(Rect(1, 1, 3, 3));
    // Lime is not in a grey palette. The change to 24 bits makes room for it and must carry over
    // the pixels already there.
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.PixelColor(0, 0), RGB(90, 90, 90));
    EXPECT_EQ(bitmap.PixelColor(2, 2), clLime);
}

}  // namespace
