// libFuzzer target: any bytes as a JPEG file for the JPEG graphic. The first
// byte chooses the options (scale, grey, progressive display, 8 bits, fast
// inverse DCT, no smoothing, decoding at once); the rest is the file. Loaded,
// decoded and drawn into a bitmap, it may only be rejected as an invalid
// picture or as beyond the memory limit, which is set low for the run; a
// decoded picture has the size its header gave, after at most the scan
// limit's progressive passes.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TJPEGImage.h"

namespace {

constexpr std::size_t kMemoryLimit = std::size_t{96} << 20;

void Require(bool condition) {
    if (!condition) std::abort();
}

void Apply(std::uint8_t options, TJPEGImage& jpeg) {
    jpeg.SetScale(static_cast<TJPEGScale>(options & 3));
    jpeg.SetGrayscale((options & 0x04) != 0);
    jpeg.SetProgressiveDisplay((options & 0x08) != 0);
    jpeg.SetPixelFormat((options & 0x10) != 0 ? jf8Bit : jf24Bit);
    jpeg.SetPerformance((options & 0x20) != 0 ? jpBestSpeed : jpBestQuality);
    jpeg.SetSmoothing((options & 0x40) == 0);
}

void DecodeAndDraw(std::uint8_t options, TJPEGImage& jpeg) {
    int passes = 0;
    jpeg.OnProgress = [&](TObject*, TProgressStage stage, int percent, bool) {
        if (stage != psRunning) return;
        ++passes;
        Require(percent >= 0 && percent <= 100);
        Require(jpeg.DrawingBitmap() != nullptr);
    };
    if ((options & 0x80) != 0) jpeg.DecodeAtOnce();
    const TBitmap* picture = jpeg.Bitmap();
    Require(picture->Width() == jpeg.Width() && picture->Height() == jpeg.Height());
    Require(passes <= TJPEGImage::ScanLimit);
    TBitmap target;
    target.SetSize(48, 36);
    target.Canvas()->StretchDraw(Rect(0, 0, 48, 36), &jpeg);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "JpegGraphicFuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    TJPEGImage::SetMemoryLimit(kMemoryLimit);
    // Every scan shown, so that a run does not depend on the clock.
    TJPEGImage::SetFrameInterval({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    TJPEGImage jpeg;
    try {
        jpeg.LoadFromBytes(std::vector<unsigned char>(data + 1, data + size));
        Apply(data[0], jpeg);
        DecodeAndDraw(data[0], jpeg);
    } catch (const EInvalidGraphic&) {
    } catch (const EOutOfMemory&) {
    }
    return 0;
}
