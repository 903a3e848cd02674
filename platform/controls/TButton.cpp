#include "platform/controls/TButton.h"

#include <QPushButton>

#include "platform/app/QtConvert.h"

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
    SetClicksFromMouse(false);
    auto* button = static_cast<QPushButton*>(Widget());
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

void TButton::TextChanged() { static_cast<QPushButton*>(Widget())->setText(ToQString(Caption())); }
