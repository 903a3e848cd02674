#pragma once

#include "platform/controls/TLabel.h"

// A line of text on a filled box (Color), sized to its text; it takes no focus.
class TStaticText : public TLabel {
public:
    explicit TStaticText(TComponent* owner) : TLabel(owner) {}
};
