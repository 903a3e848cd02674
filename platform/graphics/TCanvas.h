#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics/TColor.h"
#include "platform/app/TObject.h"
#include "platform/app/Types.h"

class QColor;
class QPainter;
class QRect;
class TBitmap;
class TGraphic;

// pmXor: every pixel under the pen becomes its bitwise exclusive-or with the
// pen colour, channel by channel, so a figure drawn twice leaves no trace.
enum TPenMode { pmCopy, pmXor };
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    // Pixels; the line is centred on the figure's path.
    int Width() const { return width_; }
    void SetWidth(int width) { width_ = width < 1 ? 1 : width; }
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode mode) { mode_ = mode; }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style) { style_ = style; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenMode mode_ = pmCopy;
    TPenStyle style_ = psSolid;
};

class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style) { style_ = style; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// A drawing surface: a bitmap's pixels, or a device such as a printer page.
// Rectangles exclude their Right and Bottom; a line from a to b covers a and
// stops one pixel short of b, as does the last point of a polyline.
class TCanvas : public TObject {
public:
    TPen* Pen() { return &pen_; }
    TBrush* Brush() { return &brush_; }

    // Fills with the brush.
    void FillRect(const TRect& rect);
    // A one-pixel border in the brush colour along the inside of rect.
    void FrameRect(const TRect& rect);
    // Filled with the brush (unless bsClear), outlined with the pen along the
    // inside of the rectangle's edge pixels.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }

    void MoveTo(int x, int y) { penPos_ = Point(x, y); }
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }
    // One figure: with pmXor a pixel that the path covers twice changes once.
    void Polyline(const std::vector<TPoint>& points);

    // The graphic at its own size with its top-left corner at (x, y).
    void Draw(int x, int y, TGraphic* graphic);
    // The graphic scaled into rect; nothing for a null graphic.
    void StretchDraw(const TRect& rect, TGraphic* graphic);

    // clNone outside the surface or on a surface without readable pixels.
    TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor color);

    // --- for platform/ only ---
    // A canvas drawing with a painter that is open on some device (a printer
    // page, a widget in its paint event); exclusive-or then works through the
    // painter's raster operation.
    static std::unique_ptr<TCanvas> OnPainter(QPainter* painter);

protected:
    TCanvas() = default;
    // Runs draw with a painter on the surface, antialiasing off.
    virtual void WithPainter(const std::function<void(QPainter&)>& draw) = 0;
    // The pixels behind the surface, when it has them.
    virtual TBitmap* Raster() const { return nullptr; }

private:
    using TShape = std::function<void(QPainter&, const QColor&)>;
    // Draws shape (within bounds) in colour, copied or combined by exclusive-or.
    void Cover(const QRect& bounds, TPenMode mode, TColor colour, const TShape& shape);
    void XorCover(TBitmap& raster, const QRect& bounds, TColor colour, const TShape& shape);
    void FillArea(const TRect& rect, TPenMode mode);
    // The pen's pixels along a path of lines, in the pen's mode.
    void StrokePath(const std::vector<TPoint>& points);

    TPen pen_;
    TBrush brush_;
    TPoint penPos_;
};
