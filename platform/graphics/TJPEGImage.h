#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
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

// The settings one decode runs with (TJPEGImage's options below).
struct TJPEGDecodeOptions {
    TJPEGPixelFormat PixelFormat = jf24Bit;
    TJPEGScale Scale = jsFullSize;
    bool Grayscale = false;
    TJPEGPerformance Performance = jpBestQuality;
    bool ProgressiveDisplay = false;
    bool Smoothing = true;
    bool operator==(const TJPEGDecodeOptions&) const = default;
};

// During a decode: psStarting once the picture has its size (its pixels not yet written),
// then, with progressive display, psRunning after each pass that is worth
// showing, the last one being the final picture.
using TJPEGPassEvent = std::function<void(TBitmap& picture, TProgressStage stage, int percentRead)>;

// Decodes a JPEG file held whole in memory into a new bitmap. Shares no state
// with other decodes, so it may run on any thread. EInvalidGraphic for what
// libjpeg rejects; EOutOfMemory, before the large buffers are allocated, for a
// decode that would need more than TJPEGImage::MemoryLimit().
// Colour comes in 24 bits, or with colourFormat pf32bit in the layout the
// screen draws (no conversion before drawing).
std::unique_ptr<TBitmap> DecodeJpeg(const std::vector<unsigned char>& bytes,
                                    const TJPEGDecodeOptions& options,
                                    const TJPEGPassEvent& onPass = {},
                                    TPixelFormat colourFormat = pf24bit);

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
    // A file larger than MemoryLimit() raises EOutOfMemory.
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

    TJPEGPixelFormat PixelFormat() const { return options_.PixelFormat; }
    void SetPixelFormat(TJPEGPixelFormat format);
    TJPEGScale Scale() const { return options_.Scale; }
    void SetScale(TJPEGScale scale);
    // Grey output: an 8-bit palette picture of at most 236 grey levels, rising
    // with the index, from libjpeg's one-pass quantiser with dithering.
    bool Grayscale() const { return options_.Grayscale; }
    void SetGrayscale(bool grayscale);
    TJPEGPerformance Performance() const { return options_.Performance; }
    void SetPerformance(TJPEGPerformance performance);
    // A progressive file is decoded scan by scan, each scan refining the
    // whole picture; OnProgress (psRunning, RedrawNow) follows each pass shown:
    // the first scan, then at most one per FrameInterval(), then the last.
    bool ProgressiveDisplay() const { return options_.ProgressiveDisplay; }
    void SetProgressiveDisplay(bool on);
    // Block smoothing of a progressive file's early scans.
    bool Smoothing() const { return options_.Smoothing; }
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

    // The options above, for a decode of the same file elsewhere (DecodeJpeg).
    const TJPEGDecodeOptions& DecodeOptions() const { return options_; }
    // Sets each option as its own setter does.
    void SetDecodeOptions(const TJPEGDecodeOptions& options);

    // What one decode may take: its bitmap and libjpeg's own buffers (the
    // whole-image buffers of a progressive file). Defaults to 1 GiB, enough
    // for a 100-megapixel photo at full size, or half the machine's memory
    // when that is less. Also bounds the size of a file loaded.
    static std::size_t MemoryLimit();
    static void SetMemoryLimit(std::size_t bytes);
    // A file of more scans is read only up to this many; the picture they
    // make is its final picture.
    static constexpr int ScanLimit = 100;
    // Progressive display shows passes at most this often (and never spends
    // more time on them than on reading the scans between).
    static std::chrono::microseconds FrameInterval();
    static void SetFrameInterval(std::chrono::microseconds interval);

    TGraphic* Clone() const override;
    void AssignTo(TBitmap& target) override;

    // --- for platform/ only ---
    // The decoded pixels as drawn: colour in 32 bits (pf32bit), else as Bitmap().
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
    // The picture in 24 bits when it is held in 32.
    TBitmap* InTwentyFourBits(TBitmap* picture);

    std::shared_ptr<const std::vector<unsigned char>> data_;
    THeader header_;
    TJPEGDecodeOptions options_;

    // In the drawing layout; the 24-bit copy that Bitmap() gives is made from it
    // when asked for.
    std::unique_ptr<TBitmap> bitmap_;
    std::unique_ptr<TBitmap> bitmap24_;
    std::uint64_t bitmap24Stamp_ = 0;  // of the pixels it was made from
    // While decoding: the bitmap being filled, shown by progressive display.
    bool decoding_ = false;
    TBitmap* partial_ = nullptr;
    // Counts loads and option changes, so a decode overtaken by one is dropped.
    unsigned version_ = 0;
};
