#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TGraphic.h"

// jf8Bit: colour reduced to a palette of at most 256 colours.
enum TJPEGPixelFormat { jf24Bit, jf8Bit };
// Output scaled by 1/1, 1/2, 1/4, 1/8 in the decoder itself.
enum TJPEGScale { jsFullSize, jsHalf, jsQuarter, jsEighth };
// jpBestQuality: floating-point inverse DCT; jpBestSpeed: the fast integer one.
enum TJPEGPerformance { jpBestQuality, jpBestSpeed };

// A JPEG file held whole in memory and decoded by libjpeg when it is first
// drawn (or its bitmap is asked for), with the options in force then.
// Changing an option drops the decoded pixels. Every error of libjpeg is
// raised as EInvalidGraphic; its warnings (such as a truncated file, whose
// missing part decodes grey) are not errors.
class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    ~TJPEGImage() override;

    // Reads the whole file (EInOutError when it cannot be read) and its
    // header (EInvalidGraphic when libjpeg rejects it). A 0-byte file is
    // accepted as an empty picture of 0 x 0. On an error the graphic keeps
    // what it held.
    void LoadFromFile(const std::string& path);
    void LoadFromBytes(std::vector<unsigned char> bytes);

    // The size of the output at the current scale, from the header alone:
    // each side of the file divided by the scale's denominator, rounded up.
    int Width() const override;
    int Height() const override;
    // No picture data (nothing loaded, or a 0-byte file).
    bool Empty() const override { return data_ == nullptr || data_->empty(); }
    // The file is progressive (several scans that refine the picture).
    bool ProgressiveEncoding() const { return header_.Progressive; }
    // The file has one component (grey); it decodes to 8 bits.
    bool GrayscaleEncoding() const { return header_.Components == 1; }

    TJPEGPixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TJPEGPixelFormat format);
    TJPEGScale Scale() const { return scale_; }
    void SetScale(TJPEGScale scale);
    // Grey output: an 8-bit palette picture of at most 236 grey levels, rising
    // with the index, from libjpeg's one-pass quantiser with dithering.
    bool Grayscale() const { return grayscale_; }
    void SetGrayscale(bool grayscale);
    TJPEGPerformance Performance() const { return performance_; }
    void SetPerformance(TJPEGPerformance performance);
    // A progressive file is decoded scan by scan, each scan refining the
    // whole picture; OnProgress (psRunning, RedrawNow) follows every scan.
    bool ProgressiveDisplay() const { return progressiveDisplay_; }
    void SetProgressiveDisplay(bool on);
    // Block smoothing of a progressive file's early scans.
    bool Smoothing() const { return smoothing_; }
    void SetSmoothing(bool on);

    // The decoded pixels, decoding now if need be: 24 bits (B, G, R), or 8
    // bits with a palette for grey output, a one-component file and jf8Bit.
    // An empty graphic gives an empty bitmap. Owned by the graphic and
    // dropped by the next option change or load.
    TBitmap* Bitmap();
    // The pixels are decoded and kept.
    bool Decoded() const { return bitmap_ != nullptr; }
    // Decodes now in one pass, also a progressive file with progressive display
    // on: the complete picture, as the last scan of that display shows it. For
    // decoding off the interface thread, where nothing may be shown meanwhile.
    void DecodeAtOnce();

    TGraphic* Clone() const override;
    void AssignTo(TBitmap& target) override;

    // --- for platform/ only ---
    TBitmap* DrawingBitmap() override;
    bool NeedsPreparing() const override { return !Empty() && !bitmap_ && !decoding_; }

    struct THeader {
        int Width[4] = {0, 0, 0, 0};  // output size per scale
        int Height[4] = {0, 0, 0, 0};
        int Components = 0;
        bool Progressive = false;
    };

private:
    // Sets an option; a new value drops the decoded pixels.
    template <class T>
    void SetOption(T& option, T value);
    void DecodeUntilKept(bool scanByScan);
    void Decode(bool scanByScan);

    std::shared_ptr<const std::vector<unsigned char>> data_;
    THeader header_;
    TJPEGPixelFormat pixelFormat_ = jf24Bit;
    TJPEGScale scale_ = jsFullSize;
    bool grayscale_ = false;
    TJPEGPerformance performance_ = jpBestQuality;
    bool progressiveDisplay_ = false;
    bool smoothing_ = true;

    std::unique_ptr<TBitmap> bitmap_;
    // While decoding: the bitmap being filled, shown by progressive display.
    bool decoding_ = false;
    TBitmap* partial_ = nullptr;
    // Counts loads and option changes, so a decode overtaken by one is dropped.
    unsigned version_ = 0;
};
