#include "platform/controls/TSpeedButton.h"

#include <QPushButton>

#include "platform/app/QtConvert.h"
#include "platform/controls/TWinControl.h"

// The widget asks the control what a click does to the down state.
class TSpeedButton::Button : public QPushButton {
public:
    explicit Button(TSpeedButton* owner) : owner_(owner) {}

protected:
    void nextCheckState() override { owner_->ClickToggle(); }

private:
    TSpeedButton* owner_;
};

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner, new Button(this)) {
    SetClicksFromMouse(false);
    auto* button = static_cast<QPushButton*>(Widget());
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

void TSpeedButton::ClickToggle() { SetDown(!down_); }

void TSpeedButton::SetGroupIndex(int groupIndex) {
    groupIndex_ = groupIndex;
    static_cast<QPushButton*>(Widget())->setCheckable(groupIndex_ > 0);
    if (groupIndex_ == 0) down_ = false;
    ShowDown();
    UpdateGroup();
}

void TSpeedButton::SetAllowAllUp(bool allowAllUp) {
    allowAllUp_ = allowAllUp;
    UpdateGroup();
}

void TSpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0) down = false;
    if (down == down_) return;
    if (down_ && !allowAllUp_) return;
    down_ = down;
    ShowDown();
    UpdateGroup();
}

void TSpeedButton::ShowDown() { static_cast<QPushButton*>(Widget())->setChecked(down_); }

void TSpeedButton::UpdateGroup() {
    if (groupIndex_ == 0 || Parent() == nullptr) return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        if (other == nullptr || other == this || other->groupIndex_ != groupIndex_) continue;
        other->allowAllUp_ = allowAllUp_;
        if (down_ && other->down_) {
            other->down_ = false;
            other->ShowDown();
        }
    }
}

void TSpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    static_cast<QPushButton*>(Widget())->setFlat(flat);
}

void TSpeedButton::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

void TSpeedButton::TextChanged() {
    static_cast<QPushButton*>(Widget())->setText(ToQString(Caption()));
}
