#pragma once

#include "platform/controls/TAlignment.h"
#include "platform/controls/TWinControl.h"

// A check box with its caption. OnClick runs whenever Checked changes: after
// the user toggles it (through the dispatch point), and when the program sets
// Checked to the other state (directly, so the caller sees what it raises).
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // taRightJustify (the default) puts the caption right of the box.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

protected:
    void TextChanged() override;

private:
    bool checked_ = false;
    TAlignment alignment_ = taRightJustify;
};
