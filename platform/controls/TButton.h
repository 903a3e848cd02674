#pragma once

#include "platform/controls/TWinControl.h"

// A push button; OnClick when the user presses and releases it (mouse, or
// Space while it has the focus). With TabStop off the Tab key skips it, but
// a click still gives it the focus.
//
// In its window, Enter presses the button that has the focus, else the
// Default button; Escape presses the Cancel button.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return default_; }
    void SetDefault(bool on);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on) { cancel_ = on; }

    // As a press by the user: OnClick through the dispatch point.
    void Click() override;

protected:
    void TextChanged() override;

private:
    bool default_ = false;
    bool cancel_ = false;
};
