#pragma once

#include <memory>

#include "platform/controls/TControl.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TPicture.h"

class TCanvas;

// Shows a picture. It is drawn at its own size, or scaled with Stretch (and,
// with Proportional, also when it is larger than the control, keeping its
// aspect ratio), centred with Center: the rule of ImageDrawRect. A JPEG that
// is not decoded yet is decoded when the image must paint, outside the paint
// event; with IncrementalDisplay a progressive one is shown after every scan.
// The mouse stays with the image while a button is held down on it.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    TPicture* Picture() { return picture_.get(); }

    // The canvas of the picture's bitmap. An empty picture first gets a
    // 24-bit bitmap of the image's size; a picture of another kind (a JPEG)
    // cannot be drawn on and raises Exception.
    TCanvas* Canvas();

    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    // The picture is drawn without its clear colour (a bitmap's bottom-left pixel).
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    bool IncrementalDisplay() const { return incrementalDisplay_; }
    void SetIncrementalDisplay(bool on) { incrementalDisplay_ = on; }
    // An image that is not aligned takes the size of each new picture.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // Where the picture is drawn, in client coordinates.
    TRect DestRect() const;

    // Makes the picture ready for drawing once the current event is over, as
    // its first paint would, also in a window that the screen does not paint
    // (one made see-through), so that showing it later costs nothing.
    void PrepareSoon() { PrepareLater(); }

    // While the picture is being made (a JPEG decoded); after each scan of a
    // progressive one with RedrawNow.
    TProgressEvent OnProgress;

private:
    class Surface;
    void Paint(QWidget* surface);
    void PictureChanged();
    void PictureProgress(TObject* sender, TProgressStage stage, int percent, bool redrawNow);
    void PrepareLater();
    void Prepare();

    std::unique_ptr<TPicture> picture_;
    bool center_ = false;
    bool proportional_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    bool incrementalDisplay_ = false;
    bool autoSize_ = false;
    bool preparePending_ = false;
    // The graphic failed to decode (its error was shown once); drawn as
    // nothing until the picture changes.
    bool prepareFailed_ = false;
};
