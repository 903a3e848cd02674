#pragma once

#include "platform/controls/TCursor.h"

// The primary display.
class TScreen {
public:
    int Width() const;
    int Height() const;
    // A cursor over every window of the program (crDefault: each control's own).
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

private:
    TCursor cursor_ = crDefault;
};

extern TScreen* Screen;
