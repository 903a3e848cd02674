#pragma once

#include "platform/controls/TAlignment.h"
#include "platform/controls/TControl.h"

// A line of text. With AutoSize (the default) the label takes the size of its
// caption whenever the caption or the font changes (an empty caption is as
// wide as one space); a right-justified label then keeps its right edge and
// grows to the left. Setting bounds does not resize it by itself.
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    // Where the text stands in a label higher than its line.
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    // A transparent label paints only its text; otherwise it fills its box with Color.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    void TextChanged() override;
    void ApplyFont() override;

private:
    void Paint(QWidget* surface);
    void AdjustBounds();

    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
};
