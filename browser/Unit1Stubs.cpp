// Handlers of the main window whose behaviour comes with later work. They are
// bound now, so the window is complete, and do nothing yet.

#include "browser/Unit1.h"

// ---------------------------------------------------------------------------
// Picture road, view and range guide: each stub goes when its handler is built.
// What the road calls of the histogram window.
// End of the picture road stubs.
