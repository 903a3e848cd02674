#include <utility>

#include "browser/Unit1Thumbnails.h"
#include "browser/Unit1View.h"
#include "platform/core/Errors.h"
#include "platform/graphics/TCanvas.h"

namespace ThumbnailGrid {

TDecoding TileDecoding = TDecoding::Workers;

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
    if (size.Width >= size.Height) {
        plan.FittedWidth = TileBox;
        plan.FittedHeight = size.Width > 0 ? size.Height * TileBox / size.Width : 0;
    } else {
        plan.FittedWidth = size.Width * TileBox / size.Height;
        plan.FittedHeight = TileBox;
    }
    return plan;
}

TTilePlan PlanTile(int fullWidth, int fullHeight) {
    return PlanTile([=](TJPEGScale scale) {
        return TSizeAtScale{PictureView::ScaledExtent(fullWidth, scale),
                            PictureView::ScaledExtent(fullHeight, scale)};
    });
}

std::unique_ptr<TBitmap> MakeTilePicture(const std::string& path) {
    TJPEGImage jpeg;
    jpeg.LoadFromFile(path);
    // A 0-byte file loads as an empty graphic; as a tile it is a bad file.
    if (jpeg.Empty()) throw EInvalidGraphic("Empty input file");
    jpeg.SetPixelFormat(jf24Bit);
    jpeg.SetGrayscale(false);
    jpeg.SetPerformance(jpBestSpeed);
    jpeg.SetProgressiveDisplay(false);
    jpeg.SetSmoothing(false);
    // The size tests read the header only; the one decode happens in the stretch below.
    const TTilePlan plan = PlanTile([&jpeg](TJPEGScale scale) {
        jpeg.SetScale(scale);
        return TSizeAtScale{jpeg.Width(), jpeg.Height()};
    });
    jpeg.SetScale(plan.Scale);
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(plan.FittedWidth, plan.FittedHeight);
    picture->Canvas()->StretchDraw(Rect(0, 0, plan.FittedWidth, plan.FittedHeight), &jpeg);
    return picture;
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

}  // namespace

std::unique_ptr<TTilePictures> MakeTilePictures(std::vector<std::string> paths, TDecoding) {
    return std::make_unique<InThreadPictures>(std::move(paths));
}

int ColumnCount(int clientWidth, int cellWidth, int gap) {
    return (clientWidth - gap) / (cellWidth + gap);
}

int GridMargin(int clientWidth, int columns, int cellWidth, int gap) {
    return (clientWidth - columns * (cellWidth + gap)) / 2;
}

}  // namespace ThumbnailGrid
