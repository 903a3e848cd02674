/*
 * Tests the bitmap class: how its rows lie in memory, and what happens to pixels on resizing,
 * format changes, copying, transparent drawing and loading. Several tests write raw bytes through
 * the row pointer and read colours back through another route, so the byte layout and the colour
 * functions check each other. The last test goes through a picture object that makes the bitmap
 * from a PNG file.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "platform/core/Errors.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPicture.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(TBitmapTest, TwentyFourBitRowsHoldBlueGreenRedPaddedToFourBytes) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(5, 3);
    // Five pixels take 15 bytes, rounded up to 16.
    EXPECT_EQ(bitmap.BytesPerLine(), 16);
    EXPECT_EQ(bitmap.PixelColor(4, 2), clBlack);  // new pixels are black
    unsigned char* row = bitmap.ScanLine(2);
    row[3 * 4 + 0] = 10;  // blue
    row[3 * 4 + 1] = 20;  // green
    row[3 * 4 + 2] = 30;  // red
    EXPECT_EQ(bitmap.PixelColor(4, 2), RGB(30, 20, 10));
    // Rows follow one another downwards in memory, with the top row first.
    EXPECT_EQ(bitmap.ScanLine(1) + 16, bitmap.ScanLine(2));
}

TEST(TBitmapTest, ImageIsAViewOfTheSamePixels) {
    TBitmap bitmap;
    bitmap.SetSize(7, 4);
    // No pixel format was set, so this also checks that a new bitmap has 24 bits. The image points
    // into the bitmap's memory, and the write below shows in it without another call to Image.
    QImage view = bitmap.Image();
    EXPECT_EQ(view.format(), QImage::Format_BGR888);
    EXPECT_EQ(view.constBits(), bitmap.ScanLine(0));
    // Byte 2 of the pixel at x = 6 is its red channel.
    bitmap.ScanLine(3)[3 * 6 + 2] = 255;
    EXPECT_EQ(view.pixel(6, 3), qRgb(255, 0, 0));

    TBitmap grey;
    grey.SetPixelFormat(pf8bit);
    grey.SetSize(3, 2);
    grey.ScanLine(1)[2] = 77;
    const QImage indexed = grey.Image();
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.constBits(), grey.ScanLine(0));
    EXPECT_EQ(indexed.pixel(2, 1), qRgb(77, 77, 77));  // the new palette is a grey ramp
}

TEST(TBitmapTest, NewSizeKeepsTheSharedPart) {
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    bitmap.Canvas()->SetPixels(1, 1, clRed);
    bitmap.Canvas()->SetPixels(3, 3, clBlue);
    // Narrower and taller at once: (1, 1) lies in both sizes and survives, (3, 3) is cut off, and
    // rows 4 and 5 are new and black.
    bitmap.SetSize(2, 6);
    EXPECT_EQ(bitmap.PixelColor(1, 1), clRed);
    EXPECT_EQ(bitmap.PixelColor(1, 5), clBlack);
    bitmap.SetSize(0, 6);
    EXPECT_TRUE(bitmap.Empty());
}

TEST(TBitmapTest, PaletteBitmapConvertsTo24BitsThroughItsPalette) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf8bit);
    bitmap.SetSize(2, 1);
    bitmap.SetPalette({clBlack, RGB(1, 2, 3)});
    // Writes a palette index, not a colour; the other pixel keeps index 0, which is black.
    bitmap.ScanLine(0)[1] = 1;
    bitmap.SetPixelFormat(pf24bit);
    EXPECT_EQ(bitmap.PixelColor(1, 0), RGB(1, 2, 3));
    EXPECT_EQ(bitmap.PixelColor(0, 0), clBlack);
    bitmap.SetPixelFormat(pf8bit);  // and back, to a palette of the colours it holds
    EXPECT_LE(bitmap.Palette().size(), 256u);
    EXPECT_EQ(bitmap.PixelColor(1, 0), RGB(1, 2, 3));
    EXPECT_EQ(bitmap.PixelColor(0, 0), clBlack);
}

TEST(TBitmapTest, AssignCopiesPixelsFormatAndPalette) {
    TBitmap source;
    source.SetPixelFormat(pf8bit);
    source.SetSize(3, 3);
    source.SetPalette({clBlack, clYellow});
    source.ScanLine(2)[0] = 1;
    TBitmap copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.PixelFormat(), pf8bit);
    EXPECT_EQ(copy.PixelColor(0, 2), clYellow);
    // Changing the source after the copy shows whether the two still share memory.
    source.ScanLine(2)[0] = 0;
    EXPECT_EQ(copy.PixelColor(0, 2), clYellow);  // a copy, not a share
    // Assigning null is allowed and empties the bitmap.
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
}

// The clear colour is the bottom-left pixel's; a transparent bitmap drawn on
// another leaves the pixels under that colour as they were.
TEST(TBitmapTest, TransparentBitmapLeavesItsClearColourOut) {
    TBitmap overlay;
    overlay.SetSize(4, 4);
    overlay.Canvas()->Brush()->SetColor(clFuchsia);
    overlay.Canvas()->FillRect(Rect(0, 0, 4, 4));
    // Leaves the bottom-left pixel fuchsia, so the clear colour stays what the fill made it.
    overlay.Canvas()->SetPixels(1, 1, clRed);
    EXPECT_EQ(overlay.TransparentColor(), clFuchsia);
    overlay.SetTransparent(true);

    TBitmap below;
    below.SetSize(4, 4);
    below.Canvas()->Brush()->SetColor(clGreen);
    below.Canvas()->FillRect(Rect(0, 0, 4, 4));
    below.Canvas()->Draw(0, 0, &overlay);
    EXPECT_EQ(below.PixelColor(1, 1), clRed);
    EXPECT_EQ(below.PixelColor(0, 3), clGreen);
    EXPECT_EQ(below.PixelColor(3, 0), clGreen);
}

}  // namespace

namespace {

TEST(TBitmapTest, LoadsAPngFileAs24BitsAndKeepsItsPixelsOnAFailure) {
    TempFolder temp;
    const std::string path = temp.PathOf("frame.png");
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    image.setPixel(2, 1, qRgb(200, 100, 50));
    ASSERT_TRUE(image.save(QString::fromStdString(path)));

    TPicture picture;
    picture.LoadFromFile(path);
    // The bitmap still belongs to the picture, which must outlive this pointer.
    auto* bitmap = dynamic_cast<TBitmap*>(picture.Graphic());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap->Width(), 3);
    EXPECT_EQ(bitmap->PixelColor(0, 0), clBlack);
    EXPECT_EQ(bitmap->PixelColor(2, 1), RGB(200, 100, 50));

    // The failed load is made on the bitmap that already holds a picture: it must throw before it
    // touches the old pixels.
    EXPECT_THROW(bitmap->LoadFromFile(temp.MakeFile("broken.png", "no picture")), EInvalidGraphic);
    EXPECT_EQ(bitmap->PixelColor(2, 1), RGB(200, 100, 50));
}

}  // namespace
