#pragma once

#include "platform/controls/TWinControl.h"

// A push button; OnClick when the user presses and releases it (mouse, or
// Space while it has the focus). With TabStop off the Tab key skips it, but
// a click still gives it the focus.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

protected:
    void TextChanged() override;
};
