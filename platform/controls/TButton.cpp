/*
 * Ties a QPushButton to the control's click, caption and default state.
 */
#include "platform/controls/TButton.h"

#include <QPushButton>

#include "platform/app/QtConvert.h"

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
    // Qt's clicked signal already covers the mouse; with both paths on, one press would run Click
    // twice.
    SetClicksFromMouse(false);
    auto* button = static_cast<QPushButton*>(Widget());
    // Otherwise Qt could make a focused button in a dialog the default by itself.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

void TButton::SetDefault(bool on) {
    default_ = on;
    // Drawn as the default; the window, not Qt, presses it on Enter.
    static_cast<QPushButton*>(Widget())->setDefault(on);
}

void TButton::Click() { TControl::Click(); }

void TButton::TextChanged() { static_cast<QPushButton*>(Widget())->setText(ToQString(Caption())); }
