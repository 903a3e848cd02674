#pragma once

#include "platform/app/Types.h"

// Where the printed picture goes on the page: as large as the page allows,
// proportions kept, centred. Kept free of the printer so it can be checked
// against the page sizes of any printer.
namespace PrintLayout {

// The rectangle (right and bottom exclusive) for a picture of width x height
// on a printable area of pageWidth x pageHeight printer pixels. A picture as
// wide as the page or wider in proportion (equal proportions included) fills
// the width; any other fills the height. The products are 64-bit, so a large
// picture on a fine printer does not overflow. A picture without pixels gets an empty rectangle.
TRect FitToPage(int width, int height, int pageWidth, int pageHeight);

}  // namespace PrintLayout
