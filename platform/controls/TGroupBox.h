#pragma once

#include "platform/controls/TWinControl.h"

// A container framed by an etched line with its caption at the top left.
// Children placed by coordinates sit in the box's own coordinates; aligned
// children stay inside the frame, below the caption line.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

    // --- for platform/ only ---
    TRect AlignArea() const override;

protected:
    void TextChanged() override;

private:
    void Paint(QWidget* surface);
};
