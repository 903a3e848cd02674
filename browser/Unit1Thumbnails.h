#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"

// The thumbnail grid's arithmetic and the making of the tiles' pictures, kept
// apart from the controls. A tile's picture is made from its file alone, so
// it can be made on any thread.
namespace ThumbnailGrid {

// Every tile's picture is fitted into this square, whatever the cell size.
inline constexpr int TileBox = 256;

struct TSizeAtScale {
    int Width = 0;
    int Height = 0;
};

// The larger side fitted to the box, the other in proportion (truncated).
TSizeAtScale FitIntoBox(int width, int height);

struct TTilePlan {
    TJPEGScale Scale = jsEighth;
    int Width = 0;  // the picture at Scale
    int Height = 0;
    int FittedWidth = 0;  // the tile's picture
    int FittedHeight = 0;
};

// From 1/8 up to three times one step larger while both sides stay under the
// box; then the larger side fitted to the box. sizeAt gives the picture's
// size at a scale (from the file's header).
TTilePlan PlanTile(const std::function<TSizeAtScale(TJPEGScale)>& sizeAt);
// The same for a picture of this full size, its sides at a scale rounded up as libjpeg does.
TTilePlan PlanTile(int fullWidth, int fullHeight);

// The tile's picture of the file: decoded once at the planned scale with the
// fast inverse DCT, then stretched to the fitted size. Raises the file's
// error (EInOutError, EInvalidGraphic; an empty file is invalid).
std::unique_ptr<TBitmap> MakeTilePicture(const std::string& path);

// Where the tiles' pictures are decoded: ahead of the build on worker
// threads, or one by one on the interface thread as the build reaches them.
enum class TDecoding { Workers, InterfaceThread };
extern TDecoding TileDecoding;

// The pictures of one build's files, handed out in list order.
class TTilePictures {
public:
    virtual ~TTilePictures() = default;
    // The picture of file index, waiting for it if need be; raises that
    // file's error now, not before. Each index is taken once, in order.
    virtual std::unique_ptr<TBitmap> Take(int index) = 0;
};

// Dropping the object drops the work not taken yet.
std::unique_ptr<TTilePictures> MakeTilePictures(std::vector<std::string> paths, TDecoding decoding);

// Columns of cells that fit into the client width (may be 0).
int ColumnCount(int clientWidth, int cellWidth, int gap);
// Left edge of the first column: the grid centred, negative when the area is narrow.
int GridMargin(int clientWidth, int columns, int cellWidth, int gap);

}  // namespace ThumbnailGrid
