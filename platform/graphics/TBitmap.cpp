/*
 * Keeps a picture as rows of raw pixels in one block, padded to four bytes, and lends that block
 * to Qt for drawing and conversion. Size and format changes go through Reallocate, which builds
 * the new block before letting the old one go. Image wraps the pixels without copying, so the
 * canvas paints straight into the bitmap, while ReplaceWith copies a converted QImage back in.
 * Most changes end with Changed, and drawing ends with Modified.
 */
#include "platform/graphics/TBitmap.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/app/QtConvert.h"
#include "platform/core/Errors.h"
#include "platform/core/SystemErrors.h"
#include "platform/graphics/TCanvas.h"

namespace {

// Entry i is grey level i, so with this palette an 8-bit pixel's value is its brightness.
std::vector<TColor> GreyRamp() {
    std::vector<TColor> ramp(256);
    for (int i = 0; i < 256; ++i) ramp[i] = RGB(i, i, i);
    return ramp;
}

// Formats other than pf8bit and pf32bit count as 3 bytes, matching the default case of QtFormat;
// the two must agree or rows are misread.
int BytesPerPixel(TPixelFormat format) { return format == pf8bit ? 1 : format == pf32bit ? 4 : 3; }

QImage::Format QtFormat(TPixelFormat format) {
    switch (format) {
        case pf8bit:
            return QImage::Format_Indexed8;
        case pf32bit:
            return QImage::Format_RGB32;
        default:
            return QImage::Format_BGR888;
    }
}

// Draws on the bitmap's own pixels.
class BitmapCanvas final : public TCanvas {
public:
    explicit BitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

protected:
    void WithPainter(const std::function<void(QPainter&)>& draw) override {
        if (bitmap_.Empty()) return;
        // QPainter cannot paint on an indexed image. The change of format lasts after the drawing.
        if (bitmap_.PixelFormat() != pf24bit) bitmap_.SetPixelFormat(pf24bit);
        // A view of the bitmap's own memory, so there is nothing to copy back. The painter's block
        // ends before Modified is called, when the drawing is complete.
        QImage image = bitmap_.Image();
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            draw(painter);
        }
        bitmap_.Modified();
    }
    TBitmap* Raster() const override { return &bitmap_; }

private:
    TBitmap& bitmap_;
};

}  // namespace

TBitmap::TBitmap() : palette_(GreyRamp()) {}

TBitmap::~TBitmap() = default;

int TBitmap::StrideFor(int width, TPixelFormat format) {
    const int bytes = width * BytesPerPixel(format);
    // Rounds up to a multiple of 4: 5 pixels of 24 bits take 15 bytes and get 16.
    return (bytes + 3) / 4 * 4;
}

// Members change only after the allocation has succeeded, so on bad_alloc the bitmap keeps its old
// picture. Negative sizes count as 0, and a zero side leaves no pixels though the other side is
// remembered. keepPixels copies raw bytes from the top left and makes sense only when the format
// stays the same.
void TBitmap::Reallocate(int width, int height, TPixelFormat format, bool keepPixels, bool black) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int stride = StrideFor(width, format);
    std::unique_ptr<unsigned char, FreeBytes> pixels;
    if (width > 0 && height > 0) {
        // Once glibc's mmap threshold has risen past a picture's size (after the first
        // large block is freed), calloc clears reused memory: a pass over the whole
        // picture that a decoder about to write every pixel does without.
        const std::size_t size =
            static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
        pixels.reset(static_cast<unsigned char*>(black ? std::calloc(size, 1) : std::malloc(size)));
        if (!pixels) throw std::bad_alloc();
        const int used = width * BytesPerPixel(format);
        if (!black && used < stride) {
            for (int y = 0; y < height; ++y)
                std::memset(pixels.get() + static_cast<std::size_t>(y) * stride + used, 0,
                            static_cast<std::size_t>(stride - used));
        }
        if (keepPixels && pixels_) {
            const int rows = std::min(height, height_);
            const int bytes = std::min(stride, stride_);
            for (int y = 0; y < rows; ++y)
                std::memcpy(pixels.get() + static_cast<std::size_t>(y) * stride,
                            pixels_.get() + static_cast<std::size_t>(y) * stride_, bytes);
        }
    }
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
    stride_ = stride;
    format_ = format;
}

// New pixels hold arbitrary values until the caller writes them; with an unchanged size the old
// picture stays.
void TBitmap::SetSizeForOverwrite(int width, int height) {
    if (width == width_ && height == height_) return;
    Reallocate(width, height, format_, false, false);
    Changed();
}

void TBitmap::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    Reallocate(width, height, format_, true);
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (format == format_) return;
    if (Empty()) {
        Reallocate(width_, height_, format, false);
    } else {
        // Qt converts both ways: through the palette, or to a palette of its choosing.
        ReplaceWith(Image().convertToFormat(QtFormat(format)), format);
    }
    Changed();
}

// Rows are copied byte for byte, so the image must already be in the Qt format that QtFormat gives
// for format.
void TBitmap::ReplaceWith(const QImage& image, TPixelFormat format) {
    Reallocate(image.width(), image.height(), format, false);
    const int bytes = std::min<int>(stride_, static_cast<int>(image.bytesPerLine()));
    for (int y = 0; y < height_; ++y) std::memcpy(ScanLine(y), image.constScanLine(y), bytes);
    if (format == pf8bit) {
        palette_.clear();
        for (QRgb c : image.colorTable()) palette_.push_back(RGB(qRed(c), qGreen(c), qBlue(c)));
    }
}

void TBitmap::LoadFromFile(const std::string& path) {
    QImage image;
    // A failed load throws before the bitmap is touched.
    if (!image.load(ToQString(path)))
        throw EInvalidGraphic(PathErrorText("画像ファイル", path, "を読み込めません", 0));
    ReplaceWith(image.convertToFormat(QImage::Format_BGR888), pf24bit);
    Changed();
}

void TBitmap::SetPalette(std::vector<TColor> palette) {
    // A pixel is a one-byte index and cannot reach entries past 255.
    if (palette.size() > 256) palette.resize(256);
    palette_ = std::move(palette);
    Changed();
}

unsigned char* TBitmap::ScanLine(int row) {
    // The row is not checked. It is widened before multiplying, so the offset of a large picture
    // does not overflow an int.
    return pixels_.get() + static_cast<std::size_t>(row) * stride_;
}

const unsigned char* TBitmap::ScanLine(int row) const {
    return pixels_.get() + static_cast<std::size_t>(row) * stride_;
}

void TBitmap::Assign(TGraphic* source) {
    if (source == this) return;
    if (source == nullptr) {
        Reallocate(0, 0, format_, false);
        Changed();
        return;
    }
    // The source knows its own kind and fills this bitmap, so Assign need not tell graphics apart.
    source->AssignTo(*this);
}

void TBitmap::AssignTo(TBitmap& target) {
    if (&target == this) return;
    target.Reallocate(width_, height_, format_, false);
    if (pixels_)
        std::memcpy(target.pixels_.get(), pixels_.get(),
                    static_cast<std::size_t>(stride_) * height_);
    target.palette_ = palette_;
    target.Changed();
}

// The caller owns the copy. The cast only serves AssignTo's signature, which is not const though
// it leaves its source unchanged; the transparent setting is not part of AssignTo and is copied
// separately.
TGraphic* TBitmap::Clone() const {
    auto* copy = new TBitmap;
    const_cast<TBitmap*>(this)->AssignTo(*copy);
    copy->SetTransparent(Transparent());
    return copy;
}

TCanvas* TBitmap::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<BitmapCanvas>(*this);
    return canvas_.get();
}

TColor TBitmap::PixelColor(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
    if (format_ == pf8bit) {
        const unsigned index = ScanLine(y)[x];
        return index < palette_.size() ? palette_[index] : clBlack;
    }
    const unsigned char* p = ScanLine(y) + (format_ == pf32bit ? 4 : 3) * x;
    // Bytes are stored blue, green, red: in 24 bits, pixel x = 2 starts at byte 6 and its red is
    // byte 8.
    return RGB(p[2], p[1], p[0]);
}

// The bottom left pixel; with a height of 0 the row is -1, which PixelColor answers with clNone.
TColor TBitmap::TransparentColor() const { return PixelColor(0, height_ - 1); }

// The result borrows pixels_ and must not be used after the bitmap is reallocated or destroyed.
QImage TBitmap::Image() {
    if (Empty()) return QImage();
    QImage image(pixels_.get(), width_, height_, stride_, QtFormat(format_));
    if (format_ == pf8bit) {
        // Every index must name a colour, also those past a short palette.
        QList<QRgb> table(256, qRgb(0, 0, 0));
        for (std::size_t i = 0; i < palette_.size(); ++i)
            table[static_cast<qsizetype>(i)] =
                qRgb(GetRValue(palette_[i]), GetGValue(palette_[i]), GetBValue(palette_[i]));
        image.setColorTable(table);
    }
    return image;
}
