#pragma once

#include <string>

#include "platform/graphics/TColor.h"

// The picture view's arithmetic: zoom steps, layout in the picture area, the
// size and zoom labels and the view centre. Kept free of controls so that the
// form's handlers only move numbers between these and the controls.
namespace PictureView {

// Decode scales as libjpeg's scaled output 1/2^scale.
enum DecodeScale { ScaleFull = 0, ScaleHalf = 1, ScaleQuarter = 2, ScaleEighth = 3 };

struct ZoomStep {
    int Position;
    int JpegScale;
    double ZoomFactor;
    bool Stretch;  // the full-size picture is enlarged by the picture control
};

inline constexpr int MinZoomPosition = -3;
inline constexpr int MaxZoomPosition = 3;

// The zoom slider's positions, -3 to 3.
inline constexpr ZoomStep ZoomSteps[] = {
    {-3, ScaleFull, 4.0, true},     {-2, ScaleFull, 3.0, true}, {-1, ScaleFull, 2.0, true},
    {0, ScaleFull, 1.0, false},     {1, ScaleHalf, 0.5, false}, {2, ScaleQuarter, 0.25, false},
    {3, ScaleEighth, 0.125, false},
};

// The step of a slider position; positions outside -3..3 are clamped.
const ZoomStep& ZoomStepAt(int position);

// One side of the picture at a decode scale, rounded up as libjpeg does.
int ScaledExtent(int fullExtent, int jpegScale);

// One side of the zoomed picture from its side as decoded: only the enlarging
// steps multiply (the decoder already made the reduced sizes).
int ZoomedExtent(int decodedExtent, const ZoomStep& step);

// Layout of one axis of the picture area.
struct AxisLayout {
    bool TooLarge = false;       // the zoomed picture exceeds the client extent
    int Range = 0;               // scroll range of the axis
    bool ResetPosition = false;  // the scroll position goes to 0 before the image is placed
    int ImagePos = 0;            // Image1's left (top)
    int ImageExtent = 0;         // Image1's width (height)
    bool CentreReset = false;    // the view centre of the axis becomes 0.5
};

struct Layout {
    bool TooTall = false;
    bool TooWide = false;
    bool ScrollMode = false;
    AxisLayout Horz;
    AxisLayout Vert;
};

// The modes and scroll ranges, from the client extent before the ranges are set;
// scrollChecked is the scroll box's check.
Layout DecideLayout(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight,
                    bool scrollChecked);

// Image1's bounds, from the client extent once the ranges are set (scroll bars that the
// ranges bring take their room from it).
void PlaceImage(Layout& layout, int clientWidth, int clientHeight, int pictureWidth,
                int pictureHeight);

// Both steps in a client area that the ranges leave as it is.
Layout LayoutPicture(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight,
                     bool scrollChecked);

// Colours of the reduction mark.
inline constexpr TColor MarkYellow = clYellow;
inline constexpr TColor MarkLime = clLime;
inline constexpr TColor MarkRed = clRed;

struct SizeAndZoom {
    std::string Size;             // Label1
    std::string Mark;             // Label2, empty when the picture is shown unreduced
    TColor MarkColour = MarkRed;  // Label2's font colour; kept as it was when Mark is empty
    bool MarkColourSet = false;
    std::string Percent;  // Label4
};

// The three labels for a zoomed picture and Image1's size.
SizeAndZoom DescribeSizeAndZoom(int pictureWidth, int pictureHeight, int imageWidth,
                                int imageHeight, double zoomFactor);

// Round to nearest, ties to even.
int RoundHalfEven(double value);

// The centre of the visible part of an axis as a fraction of its scroll range.
double SavedCentre(int scrollPosition, int clientExtent, int scrollRange);

// The scroll position that puts a recorded centre in the middle of the client extent
// (before the scroll box clamps it).
int CentredPosition(int imageExtent, double centre, int clientExtent);

}  // namespace PictureView
