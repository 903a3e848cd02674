#include "platform/graphics/TGraphic.h"

#include <QImage>
#include <QPainter>
#include <atomic>

#include "platform/graphics/TBitmap.h"

namespace {

std::uint64_t NextStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// The picture with its clear-colour pixels made see-through.
QImage WithoutClearColour(const QImage& image, TColor clear) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(GetRValue(clear), GetGValue(clear), GetBValue(clear));
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (row[x] == key) row[x] = 0;
    }
    return result;
}

}  // namespace

// A reduced copy of the picture as last drawn, and what it was made from.
struct TGraphic::ReducedCopy {
    QImage Image;
    QSize Size;
    std::uint64_t PictureStamp = 0;  // of the bitmap drawn
    std::uint64_t OwnStamp = 0;      // of this graphic (its transparency)
};

TGraphic::TGraphic() : stamp_(NextStamp()) {}

TGraphic::~TGraphic() = default;

void TGraphic::SetTransparent(bool transparent) {
    if (transparent_ == transparent) return;
    transparent_ = transparent;
    Changed();
}

void TGraphic::Changed() {
    stamp_ = NextStamp();
    if (OnChange) OnChange(this);
}

void TGraphic::Progress(TProgressStage stage, int percentDone, bool redrawNow) {
    if (OnProgress) OnProgress(this, stage, percentDone, redrawNow);
}

void TGraphic::Paint(QPainter& painter, const QRect& target) {
    TBitmap* bitmap = DrawingBitmap();
    if (bitmap == nullptr || bitmap->Empty() || target.isEmpty()) return;
    const bool reduced = target.width() <= bitmap->Width() && target.height() <= bitmap->Height() &&
                         target.size() != QSize(bitmap->Width(), bitmap->Height());
    if (reduced) {
        // Averaged, so fine detail does not break up; made once for repaints of
        // the same picture at the same size. Qt averages 32-bit pixels twice as
        // fast as it does three-byte ones.
        if (!reduced_ || reduced_->Size != target.size() ||
            reduced_->PictureStamp != bitmap->ChangeStamp() || reduced_->OwnStamp != stamp_) {
            QImage image = bitmap->Image();
            if (transparent_) image = WithoutClearColour(image, bitmap->TransparentColor());
            if (image.depth() != 32) image = image.convertToFormat(QImage::Format_RGB32);
            reduced_ = std::make_unique<ReducedCopy>(ReducedCopy{
                image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                target.size(), bitmap->ChangeStamp(), stamp_});
        }
        painter.drawImage(target.topLeft(), reduced_->Image);
        return;
    }
    reduced_.reset();
    QImage image = bitmap->Image();
    if (transparent_) image = WithoutClearColour(image, bitmap->TransparentColor());
    if (target.size() == image.size()) {
        painter.drawImage(target.topLeft(), image);
    } else {
        // Enlarged: each picture pixel becomes a block, as when zooming in to look closely.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, image);
        painter.restore();
    }
}
