#include "platform/TGraphic.h"

#include <QImage>
#include <QPainter>

#include "platform/TBitmap.h"

namespace {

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

void TGraphic::SetTransparent(bool transparent) {
    if (transparent_ == transparent) return;
    transparent_ = transparent;
    Changed();
}

void TGraphic::Changed() {
    if (OnChange) OnChange(this);
}

void TGraphic::Progress(TProgressStage stage, int percentDone, bool redrawNow) {
    if (OnProgress) OnProgress(this, stage, percentDone, redrawNow);
}

void TGraphic::Paint(QPainter& painter, const QRect& target) {
    TBitmap* bitmap = DrawingBitmap();
    if (bitmap == nullptr || bitmap->Empty() || target.isEmpty()) return;
    QImage image = bitmap->Image();
    if (transparent_) image = WithoutClearColour(image, bitmap->TransparentColor());
    if (target.size() == image.size()) {
        painter.drawImage(target.topLeft(), image);
    } else if (target.width() <= image.width() && target.height() <= image.height()) {
        // Reduced: averaged, so fine detail does not break up. Qt averages
        // 32-bit pixels twice as fast as it does three-byte ones.
        if (image.depth() != 32) image = image.convertToFormat(QImage::Format_RGB32);
        painter.drawImage(target.topLeft(), image.scaled(target.size(), Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation));
    } else {
        // Enlarged: each picture pixel becomes a block, as when zooming in to look closely.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, image);
        painter.restore();
    }
}
