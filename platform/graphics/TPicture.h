#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/app/Events.h"
#include "platform/app/TObject.h"
#include "platform/graphics/TGraphic.h"

class TBitmap;

// Holds at most one graphic and tells its owner of every change to it.
class TPicture : public TObject {
public:
    TPicture();
    ~TPicture() override;

    // nullptr while the picture is empty.
    TGraphic* Graphic() const { return graphic_.get(); }
    // Holds a copy of graphic (the caller keeps its own); nullptr empties.
    void SetGraphic(TGraphic* graphic);
    // Holds graphic itself from now on.
    void TakeGraphic(std::unique_ptr<TGraphic> graphic);
    // A copy of source's graphic; nullptr empties.
    void Assign(const TPicture* source);

    // By the file's extension, without regard to case: ".jpg" and ".jpeg" make
    // a TJPEGImage, ".png" and ".bmp" a TBitmap; any other raises EInvalidGraphic. On an error the
    // picture keeps the graphic it had.
    void LoadFromFile(const std::string& path);

    // The graphic as a bitmap: a graphic of another kind, or none, is
    // replaced by a new empty bitmap.
    TBitmap* Bitmap();

    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // After the graphic is replaced or changes.
    TNotifyEvent OnChange;

    // --- for platform/ only ---
    // The owning control's hooks, called before OnChange.
    std::function<void()> OwnerChanged;
    TProgressEvent OwnerProgress;

private:
    void Changed();

    std::unique_ptr<TGraphic> graphic_;
};
