#pragma once

#include <string>

#include "platform/controls/TImage.h"

// A thumbnail tile: an image control that knows the file it was made from.
class MyTImage : public TImage {
public:
    using TImage::TImage;

    int FileIndex = 0;        // the file's position in the list when the tile was made
    bool DeleteMark = false;  // marked for deletion
    bool CrossDrawn = false;  // the deletion cross is drawn into the picture now
    // The file itself, so that a deletion removes exactly it even after the
    // list was read again and its positions moved.
    std::string FilePath;
};
