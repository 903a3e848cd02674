#pragma once

#include "platform/controls/TControl.h"

// A button that never takes the keyboard focus. With a GroupIndex above 0 it
// stays down when clicked; the buttons of one parent with the same GroupIndex
// exclude each other, and with AllowAllUp (shared by the group) a click on
// the down button releases it. The down state has changed when OnClick runs;
// setting Down from the program raises nothing.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* owner);

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int groupIndex);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allowAllUp);
    // Always false while GroupIndex is 0; a down button of a group without
    // AllowAllUp cannot be released.
    bool Down() const { return down_; }
    void SetDown(bool down);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    void TextChanged() override;

private:
    class Button;
    void ClickToggle();
    // The group's other buttons follow this one's down state and AllowAllUp.
    void UpdateGroup();
    void ShowDown();

    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool flat_ = false;
    bool transparent_ = true;
};
