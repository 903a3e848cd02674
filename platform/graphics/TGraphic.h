#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/app/Events.h"
#include "platform/app/TObject.h"
#include "platform/app/Types.h"

class QPainter;
class QRect;
class TBitmap;

enum TProgressStage { psStarting, psRunning, psEnding };
// Raised while a picture is being made; with RedrawNow the part made so far
// is worth showing at once.
using TProgressEvent =
    std::function<void(TObject* Sender, TProgressStage Stage, int PercentDone, bool RedrawNow)>;

// A picture of some kind that can tell its size and draw itself into a
// rectangle of a canvas.
class TGraphic : public TObject {
public:
    ~TGraphic() override;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Nothing to show: no pixels (or no picture data).
    virtual bool Empty() const = 0;

    // Drawn without the pixels of the clear colour (TBitmap: the bottom-left pixel's).
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // A new graphic of the same class holding a copy of this one.
    virtual TGraphic* Clone() const = 0;
    // The picture as a bitmap copy, for TBitmap::Assign.
    virtual void AssignTo(TBitmap& target) = 0;

    // Raised after every change of the picture or of how it is drawn.
    TNotifyEvent OnChange;
    TProgressEvent OnProgress;

    // --- for platform/ only ---
    // Draws the whole picture scaled into target (smoothly when reduced,
    // pixel by pixel when enlarged), leaving out the clear colour when
    // transparent. A picture not made yet (a JPEG not decoded) is made now.
    void Paint(QPainter& painter, const QRect& target);
    // The pixels that drawing shows, made now if need be; nullptr for none.
    virtual TBitmap* DrawingBitmap() = 0;
    // Drawing would have to make the pixels first (decode them).
    virtual bool NeedsPreparing() const { return false; }
    // Differs after every change of the picture or of how it is drawn, and
    // between any two graphics.
    std::uint64_t ChangeStamp() const { return stamp_; }

protected:
    TGraphic();
    void Changed();
    void Progress(TProgressStage stage, int percentDone, bool redrawNow);

private:
    struct ReducedCopy;

    bool transparent_ = false;
    std::uint64_t stamp_;
    // The last reduced copy drawn, for repaints of an unchanged picture.
    std::unique_ptr<ReducedCopy> reduced_;
};
