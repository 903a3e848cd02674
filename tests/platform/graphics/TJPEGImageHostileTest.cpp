#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Errors.h"
#include "platform/graphics/TJPEGImage.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/JpegLimits.h"
#include "tests/support/TempFolder.h"

// Tiny files whose headers ask for far more than they hold: each decode ends
// in bounded memory, with the picture or the out-of-memory error.
namespace {

using JpegFixture::TBytes;

constexpr std::size_t kLimit = std::size_t{64} << 20;

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One colour, so that every repeated scan is a few bytes.
TBytes ManyScans(int width, int height, bool grey, int copies) {
    JpegFixture::TKind kind;
    kind.Width = width;
    kind.Height = height;
    kind.Grey = grey;
    kind.Progressive = true;
    kind.Solid = JpegFixture::TRgb{200, 120, 40};
    return JpegFixture::WithRepeatedLastScan(JpegFixture::Make(kind), copies);
}

TBytes Claiming(int width, int height, bool progressive) {
    return JpegFixture::WithClaimedSize(JpegFixture::Make(32, 32, false, progressive), width,
                                        height);
}

struct HostileCase {
    const char* Name;
    std::function<TBytes()> File;
    TJPEGScale Scale;
    bool ProgressiveDisplay;
    std::optional<std::pair<int, int>> Picture;  // none: out of memory
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.Name; }

class HostileHeaderTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileHeaderTest, DecodeStaysWithinTheMemoryLimit) {
    const HostileCase& c = GetParam();
    ScopedJpegLimits limits;
    limits.Memory(kLimit);
    const TBytes bytes = c.File();
    EXPECT_LT(bytes.size(), 64u * 1024);
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(bytes);
    jpeg.SetScale(c.Scale);
    jpeg.SetProgressiveDisplay(c.ProgressiveDisplay);
    int passes = 0;
    jpeg.OnProgress = [&](TObject*, TProgressStage stage, int, bool) {
        if (stage == psRunning) ++passes;
    };
    const long before = PeakResidentKiB();
    if (c.Picture) {
        TBitmap* bitmap = nullptr;
        ASSERT_NO_THROW(bitmap = jpeg.Bitmap());
        EXPECT_EQ(bitmap->Width(), c.Picture->first);
        EXPECT_EQ(bitmap->Height(), c.Picture->second);
    } else {
        EXPECT_THROW(jpeg.Bitmap(), EOutOfMemory);
        EXPECT_FALSE(jpeg.Decoded());
    }
    EXPECT_LE(passes, TJPEGImage::ScanLimit);
    // The peak only rises: a decode that took more than the limit shows here.
    EXPECT_LE(PeakResidentKiB() - before, static_cast<long>(kLimit / 1024) + 32 * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileHeaderTest,
    testing::Values(
        HostileCase{"BaselineHugeAtFullSize", [] { return Claiming(60000, 60000, false); },
                    jsFullSize, true, std::nullopt},
        HostileCase{"BaselineHugeAtHalf", [] { return Claiming(60000, 60000, false); }, jsHalf,
                    true, std::nullopt},
        HostileCase{"BaselineLargeAtEighthFits", [] { return Claiming(12000, 9000, false); },
                    jsEighth, true, std::pair{1500, 1125}},
        HostileCase{"ProgressiveHugeAtQuarter", [] { return Claiming(60000, 60000, true); },
                    jsQuarter, true, std::nullopt},
        // The whole-image buffers are full size whatever the output scale.
        HostileCase{"ProgressiveLargeAtEighth", [] { return Claiming(12000, 9000, true); },
                    jsEighth, false, std::nullopt},
        HostileCase{"ProgressiveMediumAtEighthFits", [] { return Claiming(3000, 2000, true); },
                    jsEighth, true, std::pair{375, 250}},
        HostileCase{"ThousandsOfScans", [] { return ManyScans(256, 192, false, 3000); }, jsFullSize,
                    true, std::pair{256, 192}},
        HostileCase{"ThousandsOfScansGrey", [] { return ManyScans(256, 192, true, 3000); }, jsHalf,
                    false, std::pair{128, 96}}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.Name); });

// A file of many scans is read up to the scan limit; the scans shown in
// between come at most once per frame interval.
TEST(HostileScansTest, ScansBeyondTheLimitAreNotReadAndFramesArePaced) {
    ScopedJpegLimits limits;
    const auto interval = std::chrono::milliseconds(16);
    limits.FrameInterval(interval);
    const TBytes bytes = ManyScans(512, 384, false, 3000);
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(bytes);
    jpeg.SetProgressiveDisplay(true);
    int passes = 0;
    int lastPercent = 0;
    jpeg.OnProgress = [&](TObject*, TProgressStage stage, int percent, bool) {
        if (stage != psRunning) return;
        ++passes;
        lastPercent = percent;
    };
    const auto start = std::chrono::steady_clock::now();
    jpeg.Bitmap();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The first pass, the last, and one per interval between them at most.
    EXPECT_LE(passes, 2 + elapsed / interval);
    EXPECT_GE(passes, 2);
    // Most of the file lies beyond the limit and was never read.
    EXPECT_LT(lastPercent, 10);

    // Without display, the same scans make the same final picture.
    TJPEGImage plain;
    plain.LoadFromBytes(bytes);
    const TBitmap& a = *jpeg.Bitmap();
    const TBitmap& b = *plain.Bitmap();
    ASSERT_EQ(a.Height(), b.Height());
    for (int y = 0; y < a.Height(); ++y)
        ASSERT_EQ(0, std::memcmp(a.ScanLine(y), b.ScanLine(y), a.BytesPerLine())) << "row " << y;
}

TEST(HostileFileTest, FileLargerThanTheLimitIsNotRead) {
    ScopedJpegLimits limits;
    limits.Memory(1024);
    TempFolder folder;
    const std::string path =
        JpegFixture::Save(folder.PathOf("big.jpg"), JpegFixture::Make(64, 64, false, false));
    TJPEGImage jpeg;
    EXPECT_THROW(jpeg.LoadFromFile(path), EOutOfMemory);
    EXPECT_TRUE(jpeg.Empty());
}

}  // namespace
