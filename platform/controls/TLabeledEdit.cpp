/*
 * Joins a QLineEdit with a separate label that has the same owner and parent, so both use the same
 * coordinates. Moving the field, or changing the label's text, font or spacing, ends in
 * PlaceLabel, which works out the label's position from the field's.
 */
#include "platform/controls/TLabeledEdit.h"

#include <QLineEdit>
#include <QPalette>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"

TBoundLabel::TBoundLabel(TComponent* owner, TLabeledEdit* edit) : TLabel(owner), edit_(edit) {}

void TBoundLabel::TextChanged() {
    // The base call may resize the label, so it must come before PlaceLabel reads the height.
    TLabel::TextChanged();
    if (edit_ != nullptr) edit_->PlaceLabel();
}

void TBoundLabel::ApplyFont() {
    TLabel::ApplyFont();
    if (edit_ != nullptr) edit_->PlaceLabel();
}

TLabeledEdit::TLabeledEdit(TComponent* owner)
    : TWinControl(owner, new QLineEdit), label_(new TBoundLabel(owner, this)) {
    SetColor(clWindow);
    // textEdited reports the user's edits but not setText, so SetText runs OnChange itself and no
    // change is reported twice.
    QObject::connect(Edit(), &QLineEdit::textEdited, Edit(), [this] { Fire(OnChange, this); });
}

QLineEdit* TLabeledEdit::Edit() const { return static_cast<QLineEdit*>(Widget()); }

void TLabeledEdit::SetLabelSpacing(int pixels) {
    labelSpacing_ = pixels;
    PlaceLabel();
}

std::string TLabeledEdit::Text() const { return ToStdString(Edit()->text()); }

// As in the field's own change: the handler runs in the caller's turn.
void TLabeledEdit::SetText(const std::string& text) {
    if (text == Text()) return;
    Edit()->setText(ToQString(text));
    if (OnChange) OnChange(this);
}

void TLabeledEdit::SetParent(TWinControl* parent) {
    TWinControl::SetParent(parent);
    label_->SetParent(parent);
    PlaceLabel();
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    PlaceLabel();
}

void TLabeledEdit::SetVisible(bool visible) {
    TWinControl::SetVisible(visible);
    label_->SetVisible(visible);
}

void TLabeledEdit::PlaceLabel() {
    if (label_ == nullptr) return;
    // With the field at Top 40, a label 13 high and a spacing of 3, the label goes to 24.
    const int top = Top() - label_->Height() - labelSpacing_;
    if (label_->Left() != Left() || label_->Top() != top)
        label_->SetBounds(Left(), top, label_->Width(), label_->Height());
}

void TLabeledEdit::ApplyColor() {
    TWinControl::ApplyColor();
    QPalette palette = Widget()->palette();
    // QLineEdit fills its text area with the Base role, so the control's colour has to go there.
    palette.setColor(QPalette::Base, ToQColor(Color()));
    Edit()->setPalette(palette);
}
