#include <utility>

#include "browser/Unit1Thumbnails.h"
#include "browser/Unit1View.h"
#include "platform/core/Errors.h"
#include "platform/graphics/DecodePool.h"
#include "platform/graphics/TCanvas.h"

namespace ThumbnailGrid {

TDecoding TileDecoding = TDecoding::Workers;

TSizeAtScale FitIntoBox(int width, int height) {
    // Multiplied first, then divided, truncating.
    if (width >= height) return {TileBox, width > 0 ? height * TileBox / width : 0};
    return {width * TileBox / height, TileBox};
}

TTilePlan PlanTile(const std::function<TSizeAtScale(TJPEGScale)>& sizeAt) {
    TTilePlan plan;
    plan.Scale = jsEighth;
    TSizeAtScale size = sizeAt(plan.Scale);
    for (int step = 0; step < 3; ++step) {
        if (size.Width >= TileBox || size.Height >= TileBox) break;
        plan.Scale = static_cast<TJPEGScale>(plan.Scale - 1);
        size = sizeAt(plan.Scale);
    }
    plan.Width = size.Width;
    plan.Height = size.Height;
    const TSizeAtScale fitted = FitIntoBox(size.Width, size.Height);
    plan.FittedWidth = fitted.Width;
    plan.FittedHeight = fitted.Height;
    return plan;
}

TTilePlan PlanTile(int fullWidth, int fullHeight) {
    return PlanTile([=](TJPEGScale scale) {
        return TSizeAtScale{PictureView::ScaledExtent(fullWidth, scale),
                            PictureView::ScaledExtent(fullHeight, scale)};
    });
}

namespace {

// 24-bit colour from 1/8 up, the fast integer inverse DCT, no smoothing, all at once.
TDecodeOptions TileDecodeOptions() { return {jf24Bit, jsEighth, false, jpBestSpeed, false, false}; }

// Options and scale for the one decode, from the header.
void PrepareTileDecode(TJPEGImage& jpeg) {
    // A 0-byte file loads as an empty graphic; as a tile it is a bad file.
    if (jpeg.Empty()) throw EInvalidGraphic("Empty input file");
    jpeg.SetDecodeOptions(TileDecodeOptions());
    // The size tests read the header only.
    const TTilePlan plan = PlanTile([&jpeg](TJPEGScale scale) {
        jpeg.SetScale(scale);
        return TSizeAtScale{jpeg.Width(), jpeg.Height()};
    });
    jpeg.SetScale(plan.Scale);
}

// The decoded picture stretched to its fitted size.
std::unique_ptr<TBitmap> FitTilePicture(TJPEGImage& jpeg) {
    const TSizeAtScale fitted = FitIntoBox(jpeg.Width(), jpeg.Height());
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(fitted.Width, fitted.Height);
    picture->Canvas()->StretchDraw(Rect(0, 0, fitted.Width, fitted.Height), &jpeg);
    return picture;
}

}  // namespace

std::unique_ptr<TBitmap> MakeTilePicture(const std::string& path) {
    TJPEGImage jpeg;
    jpeg.LoadFromFile(path);
    PrepareTileDecode(jpeg);
    return FitTilePicture(jpeg);
}

namespace {

// Each picture made when the build asks for it.
class InThreadPictures final : public TTilePictures {
public:
    explicit InThreadPictures(std::vector<std::string> paths) : paths_(std::move(paths)) {}
    std::unique_ptr<TBitmap> Take(int index) override { return MakeTilePicture(paths_.at(index)); }

private:
    std::vector<std::string> paths_;
};

// Decoded and fitted on the pool's workers, a few files ahead of the build.
class PooledPictures final : public TTilePictures {
public:
    explicit PooledPictures(std::vector<std::string> paths)
        : stream_(TDecodePool::Shared(), Jobs(std::move(paths)),
                  LookAhead * TDecodePool::Shared().Workers()) {}

    std::unique_ptr<TBitmap> Take(int) override {
        TDecodeResult result = stream_.Next();
        result.RaiseError();
        return std::move(result.Extra);
    }

private:
    static constexpr int LookAhead = 4;  // fitted pictures waiting per worker, at most

    static std::vector<TDecodeJob> Jobs(std::vector<std::string> paths) {
        std::vector<TDecodeJob> jobs;
        for (std::string& path : paths) {
            TDecodeJob job;
            job.Path = std::move(path);
            job.Options = TileDecodeOptions();
            job.Adjust = PrepareTileDecode;
            job.Finish = [](TDecodeResult& result) {
                result.Extra = FitTilePicture(*result.Picture);
                result.Picture.reset();  // only the fitted copy waits for the build
            };
            jobs.push_back(std::move(job));
        }
        return jobs;
    }

    TDecodeStream stream_;
};

}  // namespace

std::unique_ptr<TTilePictures> MakeTilePictures(std::vector<std::string> paths,
                                                TDecoding decoding) {
    if (decoding == TDecoding::Workers) return std::make_unique<PooledPictures>(std::move(paths));
    return std::make_unique<InThreadPictures>(std::move(paths));
}

int ColumnCount(int clientWidth, int cellWidth, int gap) {
    return (clientWidth - gap) / (cellWidth + gap);
}

int GridMargin(int clientWidth, int columns, int cellWidth, int gap) {
    return (clientWidth - columns * (cellWidth + gap)) / 2;
}

}  // namespace ThumbnailGrid
