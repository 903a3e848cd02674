#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// JPEG pictures made with libjpeg's compressor, for the tests of the picture
// classes and of the browser.
namespace JpegFixture {

using TBytes = std::vector<std::uint8_t>;

struct TRgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
};

struct TKind {
    int Width = 64;
    int Height = 48;
    bool Grey = false;         // one component instead of three (YCbCr)
    bool Progressive = false;  // libjpeg's standard progressive script
    int Quality = 95;
    std::optional<TRgb> Solid;  // one colour instead of the gradient
    // Fine texture laid over the gradient (0: none): a camera photo's detail, which
    // makes the entropy decoding as costly as a real photo's.
    int Detail = 0;
};

// The gradient every non-solid fixture shows: red rises left to right, green
// top to bottom, blue stays 128. A grey fixture holds its luminance.
TRgb PatternPixel(int x, int y, int width, int height);
std::uint8_t PatternGrey(int x, int y, int width, int height);

TBytes Make(const TKind& kind);
inline TBytes Make(int width, int height, bool grey = false, bool progressive = false) {
    TKind kind;
    kind.Width = width;
    kind.Height = height;
    kind.Grey = grey;
    kind.Progressive = progressive;
    return Make(kind);
}

// The first keep bytes: a file cut off in the middle.
TBytes Truncated(const TBytes& jpeg, std::size_t keep);
// The number of scans (SOS segments) in a JPEG stream.
int ScanCount(const TBytes& jpeg);
// A progressive picture whose last scan header holds an impossible spectral
// range: the header loads, and libjpeg fails only when the decode reaches it.
TBytes BreakLastScan(const TBytes& progressive);

// The same file with its frame header claiming another size: the scans then
// cover a corner of the picture and libjpeg decodes the rest grey.
TBytes WithClaimedSize(const TBytes& jpeg, int width, int height);
// A progressive picture whose last scan follows itself copies more times;
// libjpeg only warns of such a progression.
TBytes WithRepeatedLastScan(const TBytes& progressive, int copies);

// Writes bytes to path (replacing the file); returns path.
std::string Save(const std::string& path, const TBytes& bytes);

}  // namespace JpegFixture
