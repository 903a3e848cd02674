/*
 * Keeps one graphic at a time and relays its events to the owner. Each replacement, whether
 * copied, loaded or newly made, goes through TakeGraphic, which hooks the graphic's events and
 * then announces the change through Changed.
 */
#include "platform/graphics/TPicture.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Errors.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"

namespace {

// The part after the last dot of the file name, in lower case.
std::string Extension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "/a.b/photo" gives "", while
    // "/a.b/x.JPG" gives "jpg".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::TakeGraphic(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    if (graphic_) {
        graphic_->OnChange = [this](TObject*) { Changed(); };
        graphic_->OnProgress = [this](TObject* sender, TProgressStage stage, int percent,
                                      bool redraw) {
            if (OwnerProgress) OwnerProgress(sender, stage, percent, redraw);
        };
    }
    Changed();
}

void TPicture::SetGraphic(TGraphic* graphic) {
    // The clone is made before the old graphic is released, so passing the picture's own graphic
    // works.
    TakeGraphic(std::unique_ptr<TGraphic>(graphic != nullptr ? graphic->Clone() : nullptr));
}

void TPicture::Assign(const TPicture* source) {
    SetGraphic(source != nullptr ? source->Graphic() : nullptr);
}

void TPicture::LoadFromFile(const std::string& path) {
    const std::string ext = Extension(path);
    if (ext == "png" || ext == "bmp") {
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromFile(path);
        TakeGraphic(std::move(bitmap));
        return;
    }
    if (ext != "jpg" && ext != "jpeg")
        throw EInvalidGraphic("未知の画像ファイル拡張子です (." + ext + ")");
    auto jpeg = std::make_unique<TJPEGImage>();
    // Loaded before TakeGraphic, so an exception leaves graphic_ untouched.
    jpeg->LoadFromFile(path);
    TakeGraphic(std::move(jpeg));
}

TBitmap* TPicture::Bitmap() {
    if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get())) return bitmap;
    // Destroys the graphic held before, so pointers to it dangle, and fires the change events.
    TakeGraphic(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::Changed() {
    if (OwnerChanged) OwnerChanged();
    if (OnChange) OnChange(this);
}
