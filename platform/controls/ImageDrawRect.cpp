/*
 * Settles the drawn size first and the position second; the aspect ratio is the one value that is
 * not an integer.
 */
#include "platform/controls/ImageDrawRect.h"

namespace {

// The ratio is held as a double and the quotient and product are formed in
// extended precision before they are truncated.
int TruncDivide(int extent, double aspect) {
    return static_cast<int>(static_cast<long double>(extent) / static_cast<long double>(aspect));
}
int TruncMultiply(int extent, double aspect) {
    return static_cast<int>(static_cast<long double>(extent) * static_cast<long double>(aspect));
}

}  // namespace

TRect ImageDrawRect(int controlWidth, int controlHeight, int pictureWidth, int pictureHeight,
                    bool stretch, bool proportional, bool center) {
    int w = pictureWidth;
    int h = pictureHeight;
    const bool larger = w > controlWidth || h > controlHeight;
    if (stretch || (proportional && larger)) {
        // A picture with no width or height has no ratio to keep, and a zero height would be a
        // zero divisor, so it takes the control's size instead.
        if (proportional && w > 0 && h > 0) {
            const double aspect = static_cast<double>(w) / static_cast<double>(h);
            if (w > h) {
                w = controlWidth;
                h = TruncDivide(controlWidth, aspect);
                // A 400 x 300 picture in a 200 x 100 control first gives 200 x 150; that is too
                // high, so the height decides and the result is 133 x 100.
                if (h > controlHeight) {
                    h = controlHeight;
                    w = TruncMultiply(controlHeight, aspect);
                }
            } else {
                h = controlHeight;
                w = TruncMultiply(controlHeight, aspect);
                if (w > controlWidth) {
                    w = controlWidth;
                    h = TruncDivide(controlWidth, aspect);
                }
            }
        } else {
            w = controlWidth;
            h = controlHeight;
        }
    }
    TRect r = Rect(0, 0, w, h);
    if (center) {
        // Negative when an unscaled picture is larger than the control: (100 - 105) / 2 gives -2,
        // so the picture overhangs on both sides.
        const int dx = (controlWidth - w) / 2;  // truncates toward zero, as div does
        const int dy = (controlHeight - h) / 2;
        r = Rect(dx, dy, dx + w, dy + h);
    }
    return r;
}
