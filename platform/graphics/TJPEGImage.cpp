#include "platform/graphics/TJPEGImage.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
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
        if (!Guarded(trap_, step)) throw EInvalidGraphic(trap_.message);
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

}  // namespace

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::LoadFromFile(const std::string& path) {
    TBinaryFile file;
    file.Open(path);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(file.FileSize()));
    if (!bytes.empty()) file.BlockRead(bytes.data(), bytes.size());
    file.Close();
    LoadFromBytes(std::move(bytes));
}

void TJPEGImage::LoadFromBytes(std::vector<unsigned char> bytes) {
    const THeader header = ReadHeader(bytes);
    data_ = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    header_ = header;
    bitmap_.reset();
    ++version_;
    Changed();
}

int TJPEGImage::Width() const { return header_.Width[scale_]; }
int TJPEGImage::Height() const { return header_.Height[scale_]; }

template <class T>
void TJPEGImage::SetOption(T& option, T value) {
    if (option == value) return;
    option = value;
    bitmap_.reset();
    ++version_;
    Changed();
}

void TJPEGImage::SetPixelFormat(TJPEGPixelFormat format) { SetOption(pixelFormat_, format); }
void TJPEGImage::SetScale(TJPEGScale scale) { SetOption(scale_, scale); }
void TJPEGImage::SetGrayscale(bool grayscale) { SetOption(grayscale_, grayscale); }
void TJPEGImage::SetPerformance(TJPEGPerformance performance) {
    SetOption(performance_, performance);
}
void TJPEGImage::SetProgressiveDisplay(bool on) { SetOption(progressiveDisplay_, on); }
void TJPEGImage::SetSmoothing(bool on) { SetOption(smoothing_, on); }

TBitmap* TJPEGImage::Bitmap() {
    if (decoding_) return partial_;
    DecodeUntilKept(true);
    return bitmap_.get();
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
    return Bitmap();
}

void TJPEGImage::AssignTo(TBitmap& target) { Bitmap()->AssignTo(target); }

TGraphic* TJPEGImage::Clone() const {
    auto* copy = new TJPEGImage;
    copy->data_ = data_;
    copy->header_ = header_;
    copy->pixelFormat_ = pixelFormat_;
    copy->scale_ = scale_;
    copy->grayscale_ = grayscale_;
    copy->performance_ = performance_;
    copy->progressiveDisplay_ = progressiveDisplay_;
    copy->smoothing_ = smoothing_;
    copy->SetTransparent(Transparent());
    return copy;
}

void TJPEGImage::Decode(bool scanByScan) {
    // Held for the whole decode: a handler run from the progress event may load
    // another file or change an option meanwhile.
    const auto data = data_;
    const unsigned version = version_;
    auto fresh = std::make_unique<TBitmap>();

    Decompressor d(*data);
    jpeg_decompress_struct& info = d.Info();
    d.Run([&info] { jpeg_read_header(&info, TRUE); });
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(Denominator(scale_));
    info.dct_method = performance_ == jpBestQuality ? JDCT_FLOAT : JDCT_IFAST;
    info.do_block_smoothing = smoothing_ ? TRUE : FALSE;
    const bool quantize = grayscale_ || (pixelFormat_ == jf8Bit && info.num_components != 1);
    if (grayscale_ || info.num_components == 1)
        info.out_color_space = JCS_GRAYSCALE;
    else
        info.out_color_space = quantize ? JCS_RGB : JCS_EXT_BGR;
    if (quantize) {
        info.quantize_colors = TRUE;
        info.two_pass_quantize = FALSE;
        info.dither_mode = JDITHER_FS;
        info.desired_number_of_colors = grayscale_ ? 236 : 256;
    }
    bool buffered = false;
    d.Run([&] { buffered = scanByScan && progressiveDisplay_ && jpeg_has_multiple_scans(&info); });
    info.buffered_image = buffered ? TRUE : FALSE;
    d.Run([&info] { jpeg_start_decompress(&info); });

    const bool eightBits = quantize || info.output_components == 1;
    fresh->SetPixelFormat(eightBits ? pf8bit : pf24bit);
    // In buffered-image mode the quantiser makes its colour map only when the
    // first scan is put out.
    if (quantize && !buffered) fresh->SetPalette(ColourMap(info));
    fresh->SetSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));

    struct DecodingFlag {
        TJPEGImage& image;
        ~DecodingFlag() {
            image.decoding_ = false;
            image.partial_ = nullptr;
        }
    } flag{*this};
    decoding_ = true;
    partial_ = fresh.get();
    Progress(psStarting, 0, false);
    if (!buffered) {
        ReadRows(d, *fresh);
        fresh->Modified();  // its pixels are new: a copy drawn from them before is stale
    } else {
        bool complete = false;
        bool first = true;
        do {
            d.Run([&info] { jpeg_start_output(&info, info.input_scan_number); });
            if (quantize && first) fresh->SetPalette(ColourMap(info));
            first = false;
            ReadRows(d, *fresh);
            d.Run([&] {
                jpeg_finish_output(&info);
                complete = jpeg_input_complete(&info);
            });
            fresh->Modified();
            Progress(psRunning, PercentRead(info, data->size()), true);
        } while (!complete);
    }
    d.Run([&info] { jpeg_finish_decompress(&info); });
    if (version == version_) bitmap_ = std::move(fresh);
    decoding_ = false;
    partial_ = nullptr;
    Progress(psEnding, 100, false);
}
