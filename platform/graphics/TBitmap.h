#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/TColor.h"
#include "platform/graphics/TGraphic.h"

class QImage;
class TCanvas;

// pf24bit: three bytes per pixel, blue, green, red. pf8bit: one byte per
// pixel, an index into the palette. pf32bit: blue, green, red and 255, the
// layout the screen draws (what a JPEG decodes into for drawing).
enum TPixelFormat { pf8bit, pf24bit, pf32bit };

// A picture in memory, rows top to bottom, each row padded to a multiple of
// four bytes. New pixels are black (index 0 for 8 bits).
class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Empty() const override { return width_ == 0 || height_ == 0; }
    // Keeps the pixels of the part that the old and new size share.
    void SetSize(int width, int height);
    // --- for platform/ only ---
    // A new size whose pixels are all about to be written (by a decoder): they
    // are left as the memory comes, only the padding at each row's end is black.
    void SetSizeForOverwrite(int width, int height);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }

    TPixelFormat PixelFormat() const { return format_; }
    // Converts the pixels: 8 to 24 bits through the palette, 24 to 8 bits to
    // a palette of at most 256 colours.
    void SetPixelFormat(TPixelFormat format);
    // The 8-bit palette (at most 256 entries; a new one is a 256-step grey ramp).
    const std::vector<TColor>& Palette() const { return palette_; }
    void SetPalette(std::vector<TColor> palette);

    // The raw bytes of a row; row must be in 0 .. Height - 1.
    unsigned char* ScanLine(int row);
    const unsigned char* ScanLine(int row) const;
    int BytesPerLine() const { return stride_; }
    // The bytes of one row of that width and format, padding included.
    static int StrideFor(int width, TPixelFormat format);

    // A PNG or BMP file (also one built into the program, ":/..."), as 24
    // bits; EInvalidGraphic when it cannot be read, keeping the old pixels.
    void LoadFromFile(const std::string& path);

    // A copy of source's picture (a JPEG gives its decoded pixels, decoding
    // them now if need be); a null source empties the bitmap.
    void Assign(TGraphic* source);
    TGraphic* Clone() const override;
    void AssignTo(TBitmap& target) override;

    // Drawing on the canvas changes the pixels; on an 8-bit bitmap the
    // pixels are first converted to 24 bits.
    TCanvas* Canvas();

    // The colour of the bottom-left pixel (clNone when empty), which a
    // transparent bitmap leaves out when drawn.
    TColor TransparentColor() const;
    TColor PixelColor(int x, int y) const;

    // --- for platform/ only ---
    // An image over these very pixels, no copy; good until the next change
    // of size or format.
    QImage Image();
    TBitmap* DrawingBitmap() override { return this; }
    // The pixels were changed by drawing or decoding.
    void Modified() { Changed(); }

private:
    struct FreeBytes {
        void operator()(unsigned char* p) const { std::free(p); }
    };
    void Reallocate(int width, int height, TPixelFormat format, bool keepPixels, bool black = true);
    void ReplaceWith(const QImage& image, TPixelFormat format);

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    TPixelFormat format_ = pf24bit;
    std::vector<TColor> palette_;
    std::unique_ptr<unsigned char, FreeBytes> pixels_;
    std::unique_ptr<TCanvas> canvas_;
};
