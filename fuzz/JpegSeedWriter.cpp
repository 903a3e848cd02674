// Writes the seed corpus of the JPEG graphic's fuzz target into the folder
// given first: fixture pictures of every kind the decoder meets (baseline,
// progressive, grey, odd sizes, cut off, damaged, claiming a huge size, of
// many scans), and the beginnings of the real camera files in the folder
// given second, when there is one. Every seed starts with the options byte.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/JpegFixture.h"

namespace {

namespace fs = std::filesystem;
using JpegFixture::TBytes;

// A camera file's header and its first part of picture data is enough: the
// rest decodes grey, and whole photos would slow every run.
constexpr std::size_t kCameraPart = 200 * 1024;

void Write(const fs::path& path, std::uint8_t options, const TBytes& jpeg) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.put(static_cast<char>(options));
    out.write(reinterpret_cast<const char*>(jpeg.data()),
              static_cast<std::streamsize>(jpeg.size()));
}

std::vector<std::pair<std::string, TBytes>> Fixtures() {
    using namespace JpegFixture;
    JpegFixture::TKind solid;
    solid.Width = 40;
    solid.Height = 30;
    solid.Progressive = true;
    solid.Solid = TRgb{10, 200, 90};
    return {
        {"baseline", Make(48, 32)},
        {"progressive", Make(48, 32, false, true)},
        {"grey", Make(33, 17, true)},
        {"grey-progressive", Make(40, 24, true, true)},
        {"odd-size", Make(17, 9)},
        {"cut-off", Truncated(Make(64, 48, false, true), 400)},
        {"broken-scan", BreakLastScan(Make(32, 32, false, true))},
        {"claims-huge", WithClaimedSize(Make(16, 16), 60000, 60000)},
        {"claims-huge-progressive", WithClaimedSize(Make(16, 16, false, true), 30000, 20000)},
        {"many-scans", WithRepeatedLastScan(Make(solid), 300)},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FOLDER [CAMERA-FILES]\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    // Options: scale in the low two bits, then grey, progressive display, 8 bits.
    const std::uint8_t optionSets[] = {0x00, 0x03, 0x06, 0x09, 0x12, 0x1D};
    for (const auto& [name, jpeg] : Fixtures()) {
        for (const std::uint8_t options : optionSets) {
            char suffix[8];
            std::snprintf(suffix, sizeof suffix, "-%02x", options);
            Write(folder / (name + suffix + ".seed"), options, jpeg);
        }
    }
    if (argc == 3 && fs::is_directory(argv[2])) {
        for (const auto& entry : fs::directory_iterator(argv[2])) {
            if (entry.path().extension() != ".jpg") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            TBytes part(kCameraPart);
            in.read(reinterpret_cast<char*>(part.data()),
                    static_cast<std::streamsize>(part.size()));
            part.resize(static_cast<std::size_t>(in.gcount()));
            Write(folder / (entry.path().stem().string() + ".seed"), 0x0B, part);
        }
    }
    return 0;
}
