/*
 * Turns the canvas's pen, brush and graphic calls into QPainter drawing, or into direct byte
 * changes for exclusive-or on a bitmap. Fills, lines and single pixels are packed as a shape
 * function and go through Cover, which picks one of the two ways; graphics go straight to
 * WithPainter. A subclass supplies WithPainter and, when it has readable pixels, Raster. The pen
 * position is kept between calls: MoveTo, LineTo and Polyline set it, and LineTo starts from it.
 */
#include "platform/graphics/TCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>

#include "platform/app/QtConvert.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TGraphic.h"

namespace {

Qt::PenStyle QtPenStyle(TPenStyle style) {
    switch (style) {
        case psDash:
            return Qt::DashLine;
        case psDot:
            return Qt::DotLine;
        case psDashDot:
            return Qt::DashDotLine;
        case psDashDotDot:
            return Qt::DashDotDotLine;
        case psClear:
            return Qt::NoPen;
        case psSolid:
            break;
    }
    // Reached by psSolid, and by a value outside the enum.
    return Qt::SolidLine;
}

// Flat caps leave out a line's end point; miter joins keep frame corners square.
QPen QtPen(const TPen& pen, const QColor& colour) {
    return QPen(colour, pen.Width(), QtPenStyle(pen.Style()), Qt::FlatCap, Qt::MiterJoin);
}

// Built from width and height because QRect counts its right and bottom as the last pixels inside,
// while TRect's lie one past them.
QRect QtRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

QPolygon QtPolygon(const std::vector<TPoint>& points) {
    QPolygon polygon;
    for (const TPoint& p : points) polygon << QPoint(p.X, p.Y);
    return polygon;
}

// Borrows a painter that someone else opened: it must stay open while the canvas draws, and is
// neither ended nor deleted here.
class PainterCanvas final : public TCanvas {
public:
    explicit PainterCanvas(QPainter* painter) : painter_(painter) {}

protected:
    void WithPainter(const std::function<void(QPainter&)>& draw) override {
        // The painter's state comes back also when drawing raises (a JPEG
        // that fails to decode).
        struct Saved {
            QPainter* painter;
            ~Saved() { painter->restore(); }
        } saved{painter_};
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing, false);
        draw(*painter_);
    }

private:
    QPainter* painter_;
};

// The pixels of a path of one-pixel lines (Bresenham): each segment from its
// start up to, not including, its end.
QPolygon ThinLinePixels(const QPolygon& path) {
    QPolygon pixels;
    for (int i = 0; i + 1 < path.size(); ++i) {
        int x = path[i].x(), y = path[i].y();
        const int x1 = path[i + 1].x(), y1 = path[i + 1].y();
        const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
        const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
        // The error term weighs steps in x against steps in y. From (0,0) to (3,1), dx = 3, dy =
        // -1 and error starts at 2; the pixels are (0,0), (1,0) and (2,1), and the loop ends on
        // (3,1) without adding it. A segment of length zero adds nothing.
        int error = dx + dy;
        while (x != x1 || y != y1) {
            pixels << QPoint(x, y);
            // Taken once before both tests, so that one pass can step in x and y together and move
            // diagonally.
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
    }
    return pixels;
}

}  // namespace

std::unique_ptr<TCanvas> TCanvas::OnPainter(QPainter* painter) {
    return std::make_unique<PainterCanvas>(painter);
}

// The bounds matter only to XorCover, which sizes its mask by them; the painter path relies on the
// shape alone.
void TCanvas::Cover(const QRect& bounds, TPenMode mode, TColor colour, const TShape& shape) {
    TBitmap* raster = Raster();
    if (mode == pmXor && raster != nullptr) {
        XorCover(*raster, bounds, colour, shape);
        return;
    }
    WithPainter([&](QPainter& painter) {
        if (mode == pmXor) painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        shape(painter, ToQColor(colour));
    });
}

// The shape is drawn once into a mask, so that each pixel it covers changes
// exactly once, however often the path passes over it.
void TCanvas::XorCover(TBitmap& raster, const QRect& bounds, TColor colour, const TShape& shape) {
    // Clipping to the bitmap keeps the row and pixel offsets below inside its memory, and keeps
    // the mask no larger than what can be seen.
    const QRect area = bounds.intersected(QRect(0, 0, raster.Width(), raster.Height()));
    if (area.isEmpty()) return;
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Shapes use surface coordinates, so the area's top-left corner is moved to the mask's (0,
        // 0).
        painter.translate(-area.left(), -area.top());
        // Any opaque colour would do: only the mask's alpha is read, and the real colour is
        // applied below.
        shape(painter, QColor(Qt::white));
    }
    // Must come before ScanLine: the loop steps three bytes a pixel, and a change of format
    // changes the row layout.
    if (raster.PixelFormat() != pf24bit) raster.SetPixelFormat(pf24bit);
    const TColor rgb = ColorToRGB(colour);
    const unsigned char b = GetBValue(rgb), g = GetGValue(rgb), r = GetRValue(rgb);
    for (int y = 0; y < area.height(); ++y) {
        const auto* covered = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        unsigned char* pixel = raster.ScanLine(area.top() + y) + 3 * area.left();
        for (int x = 0; x < area.width(); ++x, pixel += 3) {
            if (qAlpha(covered[x]) == 0) continue;
            // Bytes lie blue, green, red. With 255 a byte of 192 becomes 63, and a second pass
            // gives 192 again.
            pixel[0] ^= b;
            pixel[1] ^= g;
            pixel[2] ^= r;
        }
    }
    raster.Modified();
}

// Since FillRect and FrameRect also come through here, a bsClear brush makes them draw nothing.
void TCanvas::FillArea(const TRect& rect, TPenMode mode) {
    if (brush_.Style() == bsClear || rect.Width() <= 0 || rect.Height() <= 0) return;
    const QRect area = QtRect(rect);
    Cover(area, mode, brush_.Color(),
          [area](QPainter& painter, const QColor& colour) { painter.fillRect(area, colour); });
}

void TCanvas::FillRect(const TRect& rect) { FillArea(rect, pmCopy); }

void TCanvas::FrameRect(const TRect& rect) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    FillArea(Rect(rect.Left, rect.Top, rect.Right, rect.Top + 1), pmCopy);
    FillArea(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom), pmCopy);
    // The sides leave out the corner rows, which the top and bottom strips own. In a rect one or
    // two pixels high they have no height, and FillArea drops them.
    FillArea(Rect(rect.Left, rect.Top + 1, rect.Left + 1, rect.Bottom - 1), pmCopy);
    FillArea(Rect(rect.Right - 1, rect.Top + 1, rect.Right, rect.Bottom - 1), pmCopy);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right - left <= 0 || bottom - top <= 0) return;
    // The fill stops inside the edge pixels, so with a one-pixel pen no pixel is both filled and
    // outlined; under pmXor that would cancel the one with the other. The brush follows the pen's
    // mode here.
    FillArea(Rect(left + 1, top + 1, right - 1, bottom - 1), pen_.Mode());
    // The path returns to its start because each segment leaves out its end: the last one stops
    // just short of the corner that the first one drew.
    StrokePath({Point(left, top), Point(right - 1, top), Point(right - 1, bottom - 1),
                Point(left, bottom - 1), Point(left, top)});
}

void TCanvas::LineTo(int x, int y) {
    StrokePath({penPos_, Point(x, y)});
    // Moves even when the pen is psClear and nothing was drawn.
    penPos_ = Point(x, y);
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    StrokePath(points);
    if (!points.empty()) penPos_ = points.back();
}

void TCanvas::StrokePath(const std::vector<TPoint>& points) {
    if (points.size() < 2 || pen_.Style() == psClear) return;
    const QPolygon polygon = QtPolygon(points);
    // Room for the pen's half width and its miter corners.
    const int margin = pen_.Width() + 2;
    const QRect bounds = polygon.boundingRect().adjusted(-margin, -margin, margin, margin);
    if (pen_.Width() == 1 && pen_.Style() == psSolid) {
        // Qt's thin lines leave out an end that depends on the direction;
        // ours always keep the start and leave out the end.
        const QPolygon pixels = ThinLinePixels(polygon);
        Cover(bounds, pen_.Mode(), pen_.Color(),
              [&pixels](QPainter& painter, const QColor& colour) {
                  // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's scale.
                  painter.setPen(QPen(colour, 0));
                  painter.drawPoints(pixels);
              });
        return;
    }
    const TPen pen = pen_;
    Cover(bounds, pen_.Mode(), pen_.Color(),
          [&polygon, pen](QPainter& painter, const QColor& colour) {
              painter.setPen(QtPen(pen, colour));
              painter.setBrush(Qt::NoBrush);
              painter.drawPolyline(polygon);
          });
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
    if (graphic == nullptr) return;
    // A target of the graphic's own size, so Paint copies without scaling. An empty size is turned
    // away by StretchDraw.
    StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic* graphic) {
    if (graphic == nullptr || rect.Width() <= 0 || rect.Height() <= 0) return;
    WithPainter([&](QPainter& painter) { graphic->Paint(painter, QtRect(rect)); });
}

TColor TCanvas::Pixels(int x, int y) const {
    const TBitmap* raster = Raster();
    return raster != nullptr ? raster->PixelColor(x, y) : clNone;
}

void TCanvas::SetPixels(int x, int y, TColor colour) {
    const QRect pixel(x, y, 1, 1);
    // Plain copy, whatever the pen's mode.
    Cover(pixel, pmCopy, colour,
          [pixel](QPainter& painter, const QColor& c) { painter.fillRect(pixel, c); });
}
