#pragma once

#include <optional>

// Which file the road decodes ahead, and which way the user is stepping.
namespace PictureRoad {

// The file after the shown one in the direction of the last step; past an end
// only with repeat on (then the first file after the last, or the last before
// the first). Nothing for a list of fewer than two files.
std::optional<int> ReadAheadIndex(int shown, int count, int direction, bool repeat);

// The direction (1 down the list, -1 up) of a step from one index to another;
// a step over the end of the list keeps its way. Unchanged when nothing moved.
int StepDirection(int from, int to, int count, int direction);

}  // namespace PictureRoad

// Cancels the work on the decode workers and forgets the last step; called by
// ResetPictureRoadState.
void ResetDecodeAheadState();
