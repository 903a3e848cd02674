#pragma once

#include "platform/app/Types.h"

// Where an image control draws its picture, in the control's coordinates.
// The picture keeps its own size unless stretch is on, or proportional is on
// and the picture is wider or higher than the control. Scaled, it fills the
// control, or with proportional on, fits it with its aspect ratio
// a = width / height kept: a picture wider than high takes the control's
// width and height Trunc(width / a), or if that is too high the control's
// height and width Trunc(height * a); any other picture starts from the
// control's height. Centred, it is offset by (control - drawn) div 2.
TRect ImageDrawRect(int controlWidth, int controlHeight, int pictureWidth, int pictureHeight,
                    bool stretch, bool proportional, bool center);
