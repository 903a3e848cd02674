/*
 * Makes JPEG pictures with libjpeg and derives damaged or unusual variants by editing their bytes.
 * Make fills a pixel buffer from the gradient or a solid colour, and Compress encodes it, turning
 * libjpeg's fatal errors into a false result that Make raises as an exception. The variants work
 * on copies: ScanOffsets walks the marker segments to find the scans, and the callers patch or
 * repeat bytes at those places. Equal settings give equal pixels, since the texture starts from a
 * fixed seed.
 */
#include "tests/support/JpegFixture.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace JpegFixture {
namespace {

// The manager must stay the first member: libjpeg hands back a pointer to it, which JumpOnError
// casts to the whole Trap.
struct Trap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg's error_exit must not return, and its default ends the process; the jump goes back to
// the setjmp in Compress.
void JumpOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<Trap*>(info->err)->jump, 1); }

// Only plain values live in this frame, so the jump back is safe.
bool Compress(const TKind& kind, const std::uint8_t* pixels, unsigned char** out,
              unsigned long* size) {
    jpeg_compress_struct info{};
    Trap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpOnError;
    // The jump target has to be set before the first libjpeg call that can fail. The zeroed info
    // lets the destroy call run even when creation did not finish.
    if (setjmp(trap.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(kind.Width);
    info.image_height = static_cast<JDIMENSION>(kind.Height);
    info.input_components = kind.Grey ? 1 : 3;
    info.in_color_space = kind.Grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space and reset the other settings, so this call
    // comes after the former and before quality and progression.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kind.Quality, TRUE);
    if (kind.Progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(kind.Width) * info.input_components;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Maps 0..extent-1 onto 0..255: at extent 64, 1 gives 4 and 63 gives 255. An extent of 1 would
// divide by zero, hence the 0.
int Scale(int v, int extent) { return extent > 1 ? v * 255 / (extent - 1) : 0; }

// The colour moved by up to +-detail per channel, from a fixed pseudo-random sequence.
TRgb Textured(TRgb c, int detail, std::uint32_t& state) {
    auto channel = [&](std::uint8_t v) {
        state = state * 1664525u + 1013904223u;
        // The remainder shifts to a range around zero: detail 8 gives 0..16, then -8..8. The state
        // advances once per channel, so the result depends on the order of the calls.
        const int offset = static_cast<int>((state >> 16) % (2 * detail + 1)) - detail;
        return static_cast<std::uint8_t>(std::clamp(v + offset, 0, 255));
    };
    const std::uint8_t r = channel(c.R);
    const std::uint8_t g = channel(c.G);
    return TRgb{r, g, channel(c.B)};
}

}  // namespace

TRgb PatternPixel(int x, int y, int width, int height) {
    return TRgb{static_cast<std::uint8_t>(Scale(x, width)),
                static_cast<std::uint8_t>(Scale(y, height)), 128};
}

std::uint8_t PatternGrey(int x, int y, int width, int height) {
    const TRgb c = PatternPixel(x, y, width, height);
    // Weighted luminance in thousandths, with 500 added to round: the top left pixel (0, 0, 128)
    // gives 15092 / 1000 = 15.
    return static_cast<std::uint8_t>((c.R * 299 + c.G * 587 + c.B * 114 + 500) / 1000);
}

TBytes Make(const TKind& kind) {
    const int components = kind.Grey ? 1 : 3;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kind.Width) * kind.Height *
                                     components);
    std::size_t i = 0;
    std::uint32_t noise = 12345;
    for (int y = 0; y < kind.Height; ++y) {
        for (int x = 0; x < kind.Width; ++x) {
            TRgb c = kind.Solid ? *kind.Solid : PatternPixel(x, y, kind.Width, kind.Height);
            if (kind.Detail > 0) c = Textured(c, kind.Detail, noise);
            if (kind.Grey) {
                pixels[i++] = kind.Solid ? c.R : PatternGrey(x, y, kind.Width, kind.Height);
            } else {
                pixels[i++] = c.R;
                pixels[i++] = c.G;
                pixels[i++] = c.B;
            }
        }
    }
    // Null and zero make jpeg_mem_dest allocate the buffer itself with malloc, so it is released
    // with free, and before the throw so that a failure does not leak it.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool ok = Compress(kind, pixels.data(), &out, &size);
    TBytes bytes;
    if (ok) bytes.assign(out, out + size);
    std::free(out);
    if (!ok) throw std::runtime_error("JpegFixture: libjpeg refused the picture");
    return bytes;
}

TBytes Truncated(const TBytes& jpeg, std::size_t keep) {
    // A keep beyond the end returns the whole picture.
    return TBytes(jpeg.begin(),
                  jpeg.begin() + static_cast<std::ptrdiff_t>(std::min(keep, jpeg.size())));
}

namespace {

// Offsets of the SOS markers, walking the segments and skipping each scan's
// entropy-coded data up to the next marker that is neither a stuffed 0xFF
// nor a restart marker.
std::vector<std::size_t> ScanOffsets(const TBytes& jpeg) {
    std::vector<std::size_t> scans;
    std::size_t p = 2;  // after SOI
    while (p + 4 <= jpeg.size() && jpeg[p] == 0xFF) {
        const std::uint8_t marker = jpeg[p + 1];
        if (marker == 0xD9) break;  // EOI
        const std::size_t at = p;
        // The stored length counts its own two bytes but not the marker: FF E0 00 10 at offset 2
        // leads to 2 + 2 + 16 = 20. A length that runs past the end stops the loop.
        p += 2 + ((jpeg[p + 2] << 8) | jpeg[p + 3]);
        if (marker != 0xDA) continue;
        scans.push_back(at);
        while (p + 1 < jpeg.size() && !(jpeg[p] == 0xFF && jpeg[p + 1] != 0x00 &&
                                        (jpeg[p + 1] < 0xD0 || jpeg[p + 1] > 0xD7)))
            ++p;
    }
    return scans;
}

}  // namespace

int ScanCount(const TBytes& jpeg) { return static_cast<int>(ScanOffsets(jpeg).size()); }

TBytes BreakLastScan(const TBytes& progressive) {
    const std::vector<std::size_t> scans = ScanOffsets(progressive);
    if (scans.size() < 2)
        throw std::runtime_error("JpegFixture: BreakLastScan needs a progressive picture");
    TBytes broken = progressive;
    // FF DA, length (2), Ns, Ns component pairs, then Ss and Se.
    const std::size_t spectral = scans.back() + 5 + 2 * broken[scans.back() + 4];
    broken[spectral] = 63;
    broken[spectral + 1] = 0;
    return broken;
}

TBytes WithClaimedSize(const TBytes& jpeg, int width, int height) {
    TBytes claimed = jpeg;
    std::size_t p = 2;
    while (p + 9 <= claimed.size() && claimed[p] == 0xFF) {
        const std::uint8_t marker = claimed[p + 1];
        // These are the baseline, extended and progressive frame headers; other segments are
        // stepped over by length. Sizes are stored high byte first, 1000 as 03 E8, and only the
        // low 16 bits are kept.
        if (marker >= 0xC0 && marker <= 0xC2) {
            // FF Cn, length (2), precision, height (2), width (2).
            claimed[p + 5] = static_cast<std::uint8_t>(height >> 8);
            claimed[p + 6] = static_cast<std::uint8_t>(height);
            claimed[p + 7] = static_cast<std::uint8_t>(width >> 8);
            claimed[p + 8] = static_cast<std::uint8_t>(width);
            return claimed;
        }
        p += 2 + ((claimed[p + 2] << 8) | claimed[p + 3]);
    }
    throw std::runtime_error("JpegFixture: no frame header");
}

TBytes WithRepeatedLastScan(const TBytes& progressive, int copies) {
    const std::vector<std::size_t> scans = ScanOffsets(progressive);
    if (scans.empty() || progressive.size() < 2)
        throw std::runtime_error("JpegFixture: WithRepeatedLastScan needs a scan");
    // The stream must end with its EOI marker, as the last two bytes are taken for it unchecked.
    // With 1000 bytes and the last scan at 900, the scan is 98 bytes and three copies give 1294.
    // Zero copies return the same bytes.
    const std::size_t end = progressive.size() - 2;  // EOI
    const TBytes scan(progressive.begin() + static_cast<std::ptrdiff_t>(scans.back()),
                      progressive.begin() + static_cast<std::ptrdiff_t>(end));
    TBytes repeated(progressive.begin(), progressive.begin() + static_cast<std::ptrdiff_t>(end));
    for (int i = 0; i < copies; ++i) repeated.insert(repeated.end(), scan.begin(), scan.end());
    repeated.insert(repeated.end(), progressive.end() - 2, progressive.end());
    return repeated;
}

std::string Save(const std::string& path, const TBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well as a failed write.
    if (!out) throw std::runtime_error("JpegFixture: cannot write " + path);
    return path;
}

}  // namespace JpegFixture
