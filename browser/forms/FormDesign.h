#pragma once

// What every window's layout uses to place its components.

#include "platform/controls/TControl.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TColor.h"

namespace FormDesign {

inline constexpr const char* PGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* Gothic = "ＭＳ ゴシック";

// Alignment before bounds: a splitter starts aligned to the left and would
// otherwise take the height that alignment gives it.
template <class T>
T* Make(TComponent* owner, TWinControl* parent, const char* name, TRect bounds,
        TAlign align = alNone) {
    T* control = new T(owner);
    control->SetName(name);
    control->SetAlign(align);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    control->SetParent(parent);
    return control;
}

inline void SetFont(TControl* control, int pixels, TColor color = clWindowText,
                    const char* name = PGothic) {
    control->Font()->SetName(name);
    control->Font()->SetHeight(-pixels);
    control->Font()->SetColor(color);
}

}  // namespace FormDesign
