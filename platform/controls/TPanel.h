#pragma once

#include "platform/controls/TAlignment.h"
#include "platform/controls/TBevel.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"

// A plain container with bevels and a centred caption. Border and bevels are
// drawn inside the panel's area: children placed by coordinates may cover
// them, aligned children stay inside them.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    // bsNone or bsSingle (a one-pixel frame).
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    // --- for platform/ only ---
    TRect AlignArea() const override;

protected:
    void TextChanged() override;

private:
    void Paint(QWidget* surface);
    void BordersChanged();

    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
    TAlignment alignment_ = taCenter;
};
