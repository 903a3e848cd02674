#pragma once

#include "platform/controls/TButton.h"

enum TBitBtnKind { bkCustom, bkOK, bkCancel };

// A button with a glyph. Kind bkOK gives the OK glyph and makes it the
// Default button, bkCancel the Cancel glyph and the Cancel button; the
// caption stays the program's own.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* owner);

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);

private:
    TBitBtnKind kind_ = bkCustom;
};
