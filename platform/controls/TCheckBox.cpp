/*
 * Keeps the checked state in step with a QCheckBox, whichever side changes it.
 */
#include "platform/controls/TCheckBox.h"

#include <QCheckBox>

#include "platform/app/QtConvert.h"

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner, new QCheckBox) {
    SetClicksFromMouse(false);
    auto* box = static_cast<QCheckBox*>(Widget());
    // Qt emits clicked for the user's toggles but not for setChecked, so SetChecked does not end
    // up here. The state is stored first, so that an OnClick handler reads the new value.
    QObject::connect(box, &QCheckBox::clicked, box, [this](bool checked) {
        checked_ = checked;
        Click();
    });
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    static_cast<QCheckBox*>(Widget())->setChecked(checked);
    if (OnClick && !TComponent::Destroying()) OnClick(this);
}

void TCheckBox::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    // Qt puts the box at the leading edge, so right-to-left moves the caption to its left.
    Widget()->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::TextChanged() { static_cast<QCheckBox*>(Widget())->setText(ToQString(Caption())); }
