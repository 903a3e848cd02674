// Handlers of the main window whose behaviour comes with later work. They are
// bound now, so the window is complete, and do nothing yet.

#include "browser/Unit1.h"

// Thumbnails and deletion marks.
void TForm1::SpeedButton2Click(TObject*) {}
void TForm1::Image1DblClick(TObject*) {}
void TForm1::ThumbnailClick(TObject*) {}
void TForm1::ThumbnailDblClick(TObject*) {}
void TForm1::Image2ContextPopup(TObject*, TPoint, bool&) {}
void TForm1::N24Click(TObject*) {}
void TForm1::N10Click(TObject*) {}
void TForm1::N13Click(TObject*) {}
void TForm1::N14Click(TObject*) {}
void TForm1::N27Click(TObject*) {}
void TForm1::N28Click(TObject*) {}
void TForm1::N29Click(TObject*) {}

// ---------------------------------------------------------------------------
// Picture road, view and range guide: each stub goes when its handler is built.
// What the road calls of the thumbnail grid and the histogram window.
void TForm1::SelectThumbnail(int) {}
void TForm1::BuildThumbnails() {}
void TForm1::ArrangeThumbnails() {}
void TForm1::HideThumbnails() {}
// End of the picture road stubs.
