#pragma once

#include <optional>
#include <string>

#include "platform/app/Types.h"

// The choices of the picture road that do not need the controls: the position
// text, the shown file name and the file step of the mouse wheel.
namespace PictureRoad {

// "3 / 120" for the third of 120 files, "0 / 120" with nothing selected.
std::string PositionText(int itemIndex, int count);

// The file-name part of a full path: what follows its last "/".
std::string FileNamePart(const std::string& path);

// The thumbnail view shows at most this many files, and says so.
inline constexpr int MaxThumbnails = 500;
std::string ThumbnailLimitText();

// Where a wheel event acts.
enum class WheelTarget { ZoomSlider, ThumbnailScroll, FileStep };

WheelTarget WheelTargetFor(bool thumbnailMode, bool overSlider, bool overPictureArea);

// A rectangle in screen coordinates with both limits included, as the wheel test takes it.
struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool Contains(TPoint p) const {
        return Left <= p.X && p.X <= Right && Top <= p.Y && p.Y <= Bottom;
    }
};

// One step of the slider per wheel event: rolled toward the user (delta below 0) moves
// toward the smallest scale.
inline int SliderStep(int wheelDelta) { return wheelDelta < 0 ? 1 : -1; }

// The file a wheel step selects, or nothing when it stays.
std::optional<int> WheelFileStep(int itemIndex, int count, int wheelDelta, bool repeat);

}  // namespace PictureRoad
