/*
 * Puts a slide's file into this window's picture; an invalid graphic empties the picture, while
 * any other exception passes on to the caller.
 */
#include "browser/Unit10.h"

#include "platform/controls/TImage.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(TComponent* Owner) : TFullScreenForm(Owner, "Form10") {}

void TForm10::LoadSlide(int Index) {
    try {
        const std::string path = FullScreenShow::SlidePath(Index);
        if (FileExists(path)) LoadPicture(path);
    } catch (const EInvalidGraphic&) {
        Image1->Picture()->SetGraphic(nullptr);
    }
}
