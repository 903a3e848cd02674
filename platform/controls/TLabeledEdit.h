#pragma once

#include <string>

#include "platform/controls/TLabel.h"
#include "platform/controls/TWinControl.h"

class QLineEdit;
class TLabeledEdit;

// The caption of a labeled edit field; it keeps its place above the field
// when its text or font changes.
class TBoundLabel : public TLabel {
public:
    TBoundLabel(TComponent* owner, TLabeledEdit* edit);

protected:
    void TextChanged() override;
    void ApplyFont() override;

private:
    TLabeledEdit* edit_;
};

// A one-line edit field with its label above it, LabelSpacing pixels apart.
// OnChange runs after every change of the text, typed or set by the program.
class TLabeledEdit : public TWinControl {
public:
    explicit TLabeledEdit(TComponent* owner);

    TBoundLabel* EditLabel() const { return label_; }
    int LabelSpacing() const { return labelSpacing_; }
    void SetLabelSpacing(int pixels);

    std::string Text() const override;
    void SetText(const std::string& text) override;

    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;

    TNotifyEvent OnChange;

    // --- for platform/ only ---
    // Puts the label above the field again.
    void PlaceLabel();

protected:
    void ApplyColor() override;

private:
    QLineEdit* Edit() const;

    TBoundLabel* label_;
    int labelSpacing_ = 3;
};
