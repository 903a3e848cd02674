#include "platform/graphics/TJPEGImage.h"

#include <jerror.h>
#include <jpeglib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "platform/core/BinaryFile.h"
#include "platform/core/Errors.h"

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
// Ours jumps back to the guarded call it happened in; only libjpeg's C frames
// and the trivial frames of Guarded lie in between, and the error is turned
// into an exception after the jump has landed.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JumpOnError(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->jump, 1);
}

// Warnings (a truncated file, corrupt data that libjpeg works around) are
// neither errors nor printed.
void IgnoreMessage(j_common_ptr, int) {}
void IgnoreOutput(j_common_ptr) {}

// Step must only call libjpeg and write plain values.
template <class Step>
bool Guarded(ErrorTrap& trap, const Step& step) {
    if (setjmp(trap.jump) != 0) return false;
    step();
    return true;
}

// One decompression of bytes in memory; released whatever happens.
class Decompressor {
public:
    explicit Decompressor(const std::vector<unsigned char>& bytes) {
        info_.err = jpeg_std_error(&trap_.manager);
        trap_.manager.error_exit = JumpOnError;
        trap_.manager.emit_message = IgnoreMessage;
        trap_.manager.output_message = IgnoreOutput;
        trap_.message[0] = '\0';
        Run([this, &bytes] {
            jpeg_create_decompress(&info_);
            jpeg_mem_src(&info_, bytes.data(), static_cast<unsigned long>(bytes.size()));
        });
    }
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct& Info() { return info_; }

    template <class Step>
    void Run(const Step& step) {
        if (Guarded(trap_, step)) return;
        // Beyond libjpeg's own memory limit it asks for a backing store, which
        // this build of it does not have.
        const int code = trap_.manager.msg_code;
        if (code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE) throw EOutOfMemory();
        throw EInvalidGraphic(trap_.message);
    }

private:
    jpeg_decompress_struct info_{};
    ErrorTrap trap_{};
};

int Denominator(TJPEGScale scale) { return 1 << static_cast<int>(scale); }

TJPEGImage::THeader ReadHeader(const std::vector<unsigned char>& bytes) {
    TJPEGImage::THeader header;
    if (bytes.empty()) return header;
    Decompressor d(bytes);
    jpeg_decompress_struct& info = d.Info();
    d.Run([&info] { jpeg_read_header(&info, TRUE); });
    header.Components = info.num_components;
    header.Progressive = info.progressive_mode != 0;
    for (int s = jsFullSize; s <= jsEighth; ++s) {
        info.scale_num = 1;
        info.scale_denom = static_cast<unsigned>(Denominator(static_cast<TJPEGScale>(s)));
        d.Run([&info] { jpeg_calc_output_dimensions(&info); });
        header.Width[s] = static_cast<int>(info.output_width);
        header.Height[s] = static_cast<int>(info.output_height);
    }
    return header;
}

std::vector<TColor> ColourMap(const jpeg_decompress_struct& info) {
    std::vector<TColor> palette;
    for (int i = 0; i < info.actual_number_of_colors; ++i) {
        if (info.out_color_components == 1) {
            const int v = info.colormap[0][i];
            palette.push_back(RGB(v, v, v));
        } else {
            palette.push_back(RGB(info.colormap[0][i], info.colormap[1][i], info.colormap[2][i]));
        }
    }
    return palette;
}

// Reads every output row of the current pass into the bitmap.
void ReadRows(Decompressor& d, TBitmap& bitmap) {
    jpeg_decompress_struct& info = d.Info();
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[8];
        const int first = static_cast<int>(info.output_scanline);
        const int count = std::min<int>(8, static_cast<int>(info.output_height) - first);
        for (int i = 0; i < count; ++i) rows[i] = bitmap.ScanLine(first + i);
        JDIMENSION read = 0;
        d.Run([&] { read = jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(count)); });
        if (read == 0) break;  // cannot happen with the whole file in memory
    }
}

int PercentRead(const jpeg_decompress_struct& info, std::size_t total) {
    if (total == 0) return 100;
    return static_cast<int>((total - info.src->bytes_in_buffer) * 100 / total);
}

std::size_t DefaultMemoryLimit() {
    const std::size_t oneGiB = std::size_t{1} << 30;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return oneGiB;
    return std::min(oneGiB,
                    static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) / 2);
}

std::atomic<std::size_t> memoryLimit{DefaultMemoryLimit()};
std::atomic<std::int64_t> frameIntervalMicroseconds{16000};

// The whole-image coefficient buffers that libjpeg keeps for a file of several
// scans: one block of 64 coefficients per 8 x 8 pixels of every component, the
// rows and columns of blocks rounded up to whole sampling units.
std::uint64_t CoefficientBytes(const jpeg_decompress_struct& info) {
    std::uint64_t bytes = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& comp = info.comp_info[c];
        const auto roundUp = [](std::uint64_t n, int unit) {
            return unit > 0 ? (n + unit - 1) / unit * unit : n;
        };
        bytes += roundUp(comp.width_in_blocks, comp.h_samp_factor) *
                 roundUp(comp.height_in_blocks, comp.v_samp_factor) * sizeof(JBLOCK);
    }
    return bytes;
}

// Checks what the decode set up in info will take against the limit before
// anything large is allocated (Linux grants any allocation and kills the
// process later), and hands libjpeg the rest of the limit for its own buffers.
void CheckDecodeMemory(jpeg_decompress_struct& info, std::uint64_t bitmapBytes, bool wholeImage) {
    const std::uint64_t limit = TJPEGImage::MemoryLimit();
    const std::uint64_t needed = bitmapBytes + (wholeImage ? CoefficientBytes(info) : 0);
    if (needed > limit) throw EOutOfMemory();
    // Zero would mean no limit at all.
    info.mem->max_memory_to_use =
        static_cast<long>(std::max<std::uint64_t>(limit - bitmapBytes, 1));
}

// Absorbs the rest of the scan being read, up to the next scan or the end.
// False when libjpeg can read no further (it never waits for data in memory,
// but a decode must not spin should it say so).
bool ReadScan(Decompressor& d) {
    jpeg_decompress_struct& info = d.Info();
    int result = JPEG_SUSPENDED;
    do {
        d.Run([&] { result = jpeg_consume_input(&info); });
    } while (result != JPEG_REACHED_SOS && result != JPEG_REACHED_EOI && result != JPEG_SUSPENDED);
    return result != JPEG_SUSPENDED;
}

// One output pass over the coefficients absorbed so far.
void OutputPass(Decompressor& d, TBitmap& bitmap, int scan) {
    jpeg_decompress_struct& info = d.Info();
    d.Run([&info, scan] { jpeg_start_output(&info, scan); });
    // In buffered-image mode the quantiser makes its colour map only when an
    // output pass starts.
    if (info.quantize_colors) bitmap.SetPalette(ColourMap(info));
    ReadRows(d, bitmap);
    d.Run([&info] { jpeg_finish_output(&info); });
    bitmap.Modified();  // its pixels are new: a copy drawn from them before is stale
}

// When progressive display shows the next pass: at once for the first, then
// after a frame interval, or after as long as the last pass took when that is
// longer, so that reading the scans keeps at least half the time. A zero
// interval shows every scan.
class PassPacer {
public:
    using Clock = std::chrono::steady_clock;
    bool Due() const {
        if (!shown_ || interval_ == Clock::duration::zero()) return true;
        return Clock::now() - lastEnd_ >= std::max(interval_, lastLength_);
    }
    void Shown(Clock::time_point start) {
        shown_ = true;
        lastEnd_ = Clock::now();
        lastLength_ = lastEnd_ - start;
    }

private:
    bool shown_ = false;
    Clock::duration interval_ =
        std::chrono::microseconds(frameIntervalMicroseconds.load(std::memory_order_relaxed));
    Clock::time_point lastEnd_;
    Clock::duration lastLength_{};
};

// A file of several scans (progressive, or one scan per component), in
// libjpeg's buffered-image mode, so that no more than ScanLimit scans are
// read. With display on, the passes worth showing are handed to onPass.
void DecodeScans(Decompressor& d, TBitmap& bitmap, bool display, std::size_t size,
                 const TJPEGPassEvent& onPass) {
    jpeg_decompress_struct& info = d.Info();
    PassPacer pacer;
    for (;;) {
        const bool readOn = ReadScan(d);
        bool complete = false;
        d.Run([&] { complete = jpeg_input_complete(&info) != 0; });
        // At the start of scan n + 1, n scans are whole; at the end, all are.
        const int whole = complete ? info.input_scan_number : info.input_scan_number - 1;
        const bool last = complete || !readOn || whole >= TJPEGImage::ScanLimit;
        if (last || (display && pacer.Due())) {
            const auto start = PassPacer::Clock::now();
            OutputPass(d, bitmap, whole);
            if (display && onPass) onPass(bitmap, psRunning, PercentRead(info, size));
            pacer.Shown(start);
        }
        if (last) {
            // Finishing would read the scans beyond the limit.
            if (complete) d.Run([&info] { jpeg_finish_decompress(&info); });
            return;
        }
    }
}

}  // namespace

std::unique_ptr<TBitmap> DecodeJpeg(const std::vector<unsigned char>& bytes,
                                    const TJPEGDecodeOptions& options, const TJPEGPassEvent& onPass,
                                    TPixelFormat colourFormat) {
    auto bitmap = std::make_unique<TBitmap>();
    if (bytes.empty()) return bitmap;
    Decompressor d(bytes);
    jpeg_decompress_struct& info = d.Info();
    d.Run([&info] { jpeg_read_header(&info, TRUE); });
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(Denominator(options.Scale));
    info.dct_method = options.Performance == jpBestQuality ? JDCT_FLOAT : JDCT_IFAST;
    info.do_block_smoothing = options.Smoothing ? TRUE : FALSE;
    const bool quantize =
        options.Grayscale || (options.PixelFormat == jf8Bit && info.num_components != 1);
    if (options.Grayscale || info.num_components == 1)
        info.out_color_space = JCS_GRAYSCALE;
    else
        info.out_color_space = quantize                  ? JCS_RGB
                               : colourFormat == pf32bit ? JCS_EXT_BGRA
                                                         : JCS_EXT_BGR;
    if (quantize) {
        info.quantize_colors = TRUE;
        info.two_pass_quantize = FALSE;
        info.dither_mode = JDITHER_FS;
        info.desired_number_of_colors = options.Grayscale ? 236 : 256;
    }
    bool scans = false;
    d.Run([&] {
        scans = jpeg_has_multiple_scans(&info);
        jpeg_calc_output_dimensions(&info);
    });
    info.buffered_image = scans ? TRUE : FALSE;
    const bool eightBits = quantize || info.out_color_components == 1;
    const TPixelFormat format = eightBits ? pf8bit : colourFormat == pf32bit ? pf32bit : pf24bit;
    CheckDecodeMemory(
        info,
        std::uint64_t(TBitmap::StrideFor(static_cast<int>(info.output_width), format)) *
            info.output_height,
        scans);
    d.Run([&info] { jpeg_start_decompress(&info); });

    bitmap->SetPixelFormat(format);
    if (quantize && !scans) bitmap->SetPalette(ColourMap(info));
    // Every row is written before the picture is shown or handed out: the first
    // pass of a multi-scan file covers the whole picture too.
    bitmap->SetSizeForOverwrite(static_cast<int>(info.output_width),
                                static_cast<int>(info.output_height));
    if (onPass) onPass(*bitmap, psStarting, 0);
    if (scans) {
        DecodeScans(d, *bitmap, options.ProgressiveDisplay, bytes.size(), onPass);
    } else {
        ReadRows(d, *bitmap);
        bitmap->Modified();
        d.Run([&info] { jpeg_finish_decompress(&info); });
    }
    return bitmap;
}

std::size_t TJPEGImage::MemoryLimit() { return memoryLimit.load(std::memory_order_relaxed); }
void TJPEGImage::SetMemoryLimit(std::size_t bytes) {
    memoryLimit.store(bytes, std::memory_order_relaxed);
}

std::chrono::microseconds TJPEGImage::FrameInterval() {
    return std::chrono::microseconds(frameIntervalMicroseconds.load(std::memory_order_relaxed));
}
void TJPEGImage::SetFrameInterval(std::chrono::microseconds interval) {
    frameIntervalMicroseconds.store(interval.count(), std::memory_order_relaxed);
}

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::LoadFromFile(const std::string& path) {
    TBinaryFile file;
    file.Open(path);
    const auto size = static_cast<std::uint64_t>(file.FileSize());
    if (size > MemoryLimit()) throw EOutOfMemory();
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!bytes.empty()) file.BlockRead(bytes.data(), bytes.size());
    file.Close();
    LoadFromBytes(std::move(bytes));
}

void TJPEGImage::LoadFromBytes(std::vector<unsigned char> bytes) {
    const THeader header = ReadHeader(bytes);
    data_ = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    header_ = header;
    bitmap_.reset();
    bitmap24_.reset();
    ++version_;
    Changed();
}

int TJPEGImage::Width() const { return header_.Width[options_.Scale]; }
int TJPEGImage::Height() const { return header_.Height[options_.Scale]; }

template <class T>
void TJPEGImage::SetOption(T& option, T value) {
    if (option == value) return;
    option = value;
    bitmap_.reset();
    bitmap24_.reset();
    ++version_;
    Changed();
}

void TJPEGImage::SetPixelFormat(TJPEGPixelFormat format) {
    SetOption(options_.PixelFormat, format);
}
void TJPEGImage::SetScale(TJPEGScale scale) { SetOption(options_.Scale, scale); }
void TJPEGImage::SetGrayscale(bool grayscale) { SetOption(options_.Grayscale, grayscale); }
void TJPEGImage::SetPerformance(TJPEGPerformance performance) {
    SetOption(options_.Performance, performance);
}
void TJPEGImage::SetProgressiveDisplay(bool on) { SetOption(options_.ProgressiveDisplay, on); }
void TJPEGImage::SetSmoothing(bool on) { SetOption(options_.Smoothing, on); }

void TJPEGImage::SetDecodeOptions(const TJPEGDecodeOptions& options) {
    SetPixelFormat(options.PixelFormat);
    SetScale(options.Scale);
    SetGrayscale(options.Grayscale);
    SetPerformance(options.Performance);
    SetProgressiveDisplay(options.ProgressiveDisplay);
    SetSmoothing(options.Smoothing);
}

TBitmap* TJPEGImage::Bitmap() {
    if (decoding_) return InTwentyFourBits(partial_);
    DecodeUntilKept(true);
    return InTwentyFourBits(bitmap_.get());
}

TBitmap* TJPEGImage::InTwentyFourBits(TBitmap* picture) {
    if (picture == nullptr || picture->PixelFormat() != pf32bit) return picture;
    if (!bitmap24_ || bitmap24Stamp_ != picture->ChangeStamp()) {
        // By hand: the copy must be what a 24-bit decode gives, padding included.
        auto copy = std::make_unique<TBitmap>();
        copy->SetSize(picture->Width(), picture->Height());
        for (int y = 0; y < picture->Height(); ++y) {
            const unsigned char* from = picture->ScanLine(y);
            unsigned char* to = copy->ScanLine(y);
            for (int x = 0; x < picture->Width(); ++x, from += 4, to += 3) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
            }
        }
        bitmap24_ = std::move(copy);
        bitmap24Stamp_ = picture->ChangeStamp();
    }
    return bitmap24_.get();
}

void TJPEGImage::DecodeAtOnce() {
    if (!decoding_) DecodeUntilKept(false);
}

void TJPEGImage::DecodeUntilKept(bool scanByScan) {
    // A decode overtaken by a load or an option change (made from its progress
    // event) keeps no pixels; the new state is decoded in its turn.
    while (!bitmap_) {
        if (Empty())
            bitmap_ = std::make_unique<TBitmap>();
        else
            Decode(scanByScan);
    }
}

TBitmap* TJPEGImage::DrawingBitmap() {
    if (Empty()) return nullptr;
    if (decoding_) return partial_;
    DecodeUntilKept(true);
    return bitmap_.get();
}

void TJPEGImage::AssignTo(TBitmap& target) { Bitmap()->AssignTo(target); }

TGraphic* TJPEGImage::Clone() const {
    auto* copy = new TJPEGImage;
    copy->data_ = data_;
    copy->header_ = header_;
    copy->options_ = options_;
    copy->SetTransparent(Transparent());
    return copy;
}

void TJPEGImage::Decode(bool scanByScan) {
    // Held for the whole decode: a handler run from the progress event may load
    // another file or change an option meanwhile.
    const auto data = data_;
    const unsigned version = version_;

    struct DecodingFlag {
        TJPEGImage& image;
        ~DecodingFlag() {
            image.decoding_ = false;
            image.partial_ = nullptr;
        }
    } flag{*this};
    decoding_ = true;
    TJPEGDecodeOptions options = options_;
    options.ProgressiveDisplay = options.ProgressiveDisplay && scanByScan;
    auto fresh = DecodeJpeg(
        *data, options,
        [this](TBitmap& picture, TProgressStage stage, int percent) {
            partial_ = &picture;
            Progress(stage, percent, stage == psRunning);
        },
        pf32bit);
    if (version == version_) bitmap_ = std::move(fresh);
    decoding_ = false;
    partial_ = nullptr;
    Progress(psEnding, 100, false);
}
