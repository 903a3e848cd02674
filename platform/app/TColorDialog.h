#pragma once

#include "platform/app/ModalSeam.h"
#include "platform/graphics/TColor.h"
#include "platform/app/TComponent.h"

// The colour choice on the screen: starts at Color and leaves the chosen one
// there when the user confirms (mrOk); a test's seam sets Color itself.
class TColorDialogRequest : public TModalRequest {
public:
    explicit TColorDialogRequest(TColor color) : Color(color) {}

    TColor Color;

    TModalResult Execute() override;
};

// The system's colour dialog. Execute runs it modally through the seam and
// returns true when the user confirmed a colour, which Color then holds; a
// cancelled dialog leaves Color as it was.
class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* owner) : TComponent(owner) {}

    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    bool Execute();

private:
    TColor color_ = clBlack;
};
