/*
 * Turns a kind into a standard icon of the current style plus the matching role in the window.
 */
#include "platform/controls/TBitBtn.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    // The cast holds because the TButton constructor creates the widget as a QPushButton.
    auto* button = static_cast<QPushButton*>(Widget());
    switch (kind) {
        case bkOK:
            button->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
            SetDefault(true);
            break;
        case bkCancel:
            button->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
            SetCancel(true);
            break;
        case bkCustom:
            // A null icon removes the glyph.
            button->setIcon(QIcon());
            break;
    }
}
