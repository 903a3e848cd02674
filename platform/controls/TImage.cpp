/*
 * Shows the graphic of a TPicture on a small QWidget whose paint event calls back into the image.
 * The picture reports changes and progress through two callbacks set in the constructor. A graphic
 * that still needs preparing is not drawn: Paint queues Prepare, which decodes it from the event
 * loop and then repaints. Two flags steer this, one for a queued attempt and one for a failed one.
 */
#include "platform/controls/TImage.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "platform/app/TApplication.h"
#include "platform/controls/ImageDrawRect.h"
#include "platform/core/Errors.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

class TImage::Surface : public QWidget {
public:
    explicit Surface(TImage* image) : image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override { image_->Paint(this); }

private:
    TImage* image_;
};

TImage::TImage(TComponent* owner)
    : TControl(owner, new Surface(this)), picture_(std::make_unique<TPicture>()) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 105, 105);
    picture_->OwnerChanged = [this] { PictureChanged(); };
    picture_->OwnerProgress = [this](TObject* sender, TProgressStage stage, int percent,
                                     bool redrawNow) {
        PictureProgress(sender, stage, percent, redrawNow);
    };
}

// The callbacks capture this, and picture_ is destroyed after this body has run, so they are
// unhooked first.
TImage::~TImage() {
    picture_->OwnerChanged = nullptr;
    picture_->OwnerProgress = nullptr;
}

TCanvas* TImage::Canvas() {
    if (picture_->Graphic() == nullptr) {
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->SetSize(Width(), Height());
        picture_->TakeGraphic(std::move(bitmap));
    }
    auto* bitmap = dynamic_cast<TBitmap*>(picture_->Graphic());
    if (bitmap == nullptr) throw Exception("ビットマップを含むイメージのみ変更できます");
    return bitmap->Canvas();
}

void TImage::SetCenter(bool on) {
    center_ = on;
    Invalidate();
}

void TImage::SetProportional(bool on) {
    proportional_ = on;
    Invalidate();
}

void TImage::SetStretch(bool on) {
    stretch_ = on;
    Invalidate();
}

void TImage::SetTransparent(bool on) {
    transparent_ = on;
    // Without a graphic the flag is just kept; PictureChanged hands it to the next one.
    if (TGraphic* graphic = picture_->Graphic()) graphic->SetTransparent(on);
    Invalidate();
}

void TImage::SetAutoSize(bool on) {
    autoSize_ = on;
    // Takes the picture's size at once when switched on; switching off leaves the bounds as they
    // are. It also clears prepareFailed_, so a failed graphic gets another attempt.
    PictureChanged();
}

TRect TImage::DestRect() const {
    return ImageDrawRect(ClientWidth(), ClientHeight(), picture_->Width(), picture_->Height(),
                         stretch_, proportional_, center_);
}

void TImage::PictureChanged() {
    prepareFailed_ = false;
    TGraphic* graphic = picture_->Graphic();
    if (graphic != nullptr) graphic->SetTransparent(transparent_);  // no change, no new call
    if (autoSize_ && Align() == alNone && graphic != nullptr && !graphic->Empty())
        SetBounds(Left(), Top(), graphic->Width(), graphic->Height());
    Invalidate();
}

void TImage::Paint(QWidget* surface) {
    TGraphic* graphic = picture_->Graphic();
    if (graphic == nullptr || prepareFailed_) return;
    if (graphic->NeedsPreparing()) {
        // Decoding inside the paint event would let an error escape into Qt
        // and could not show the scans as they come.
        PrepareLater();
        return;
    }
    const TRect r = DestRect();
    QPainter painter(surface);
    graphic->Paint(painter, QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void TImage::PrepareLater() {
    // Several paints may come before the timer fires; they share one attempt.
    if (preparePending_) return;
    preparePending_ = true;
    // With the widget as context, Qt drops the call if the widget is gone by then.
    QTimer::singleShot(0, Widget(), [this] { Prepare(); });
}

void TImage::Prepare() {
    preparePending_ = false;
    // Looked up afresh: since the call was queued the picture may have been replaced, emptied or
    // already prepared.
    TGraphic* graphic = picture_->Graphic();
    if (graphic == nullptr || !graphic->NeedsPreparing() || TComponent::Destroying()) return;
    // Without this flag the repaint below would queue the same failing decode again, without end.
    if (!Application->Dispatch([graphic] { graphic->DrawingBitmap(); })) prepareFailed_ = true;
    Widget()->repaint();
}

void TImage::PictureProgress(TObject* sender, TProgressStage stage, int percent, bool redrawNow) {
    // repaint draws at once; a mere update would wait for the event loop, which is busy until the
    // decoding ends.
    if (stage == psRunning && redrawNow && incrementalDisplay_) Widget()->repaint();
    Fire(OnProgress, sender, stage, percent, redrawNow);
}
