#pragma once

#include "platform/controls/TWinControl.h"

// A number field with up and down arrows. Value is the text read as a whole
// number, a text that is none counting as MinValue, and kept within MinValue
// .. MaxValue (no limits while the two are equal). The arrows and the arrow
// keys step it by Increment. With EditorEnabled off the text cannot be typed
// into, only stepped. OnChange after every change of the text.
class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* owner);

    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int Value() const;
    void SetValue(int value);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool enabled);

    std::string Text() const override;
    void SetText(const std::string& text) override;

    // The value a text gives within the limits.
    static int ValueOfText(const std::string& text, int minValue, int maxValue);
    // A value brought within the limits.
    static int CheckValue(long long value, int minValue, int maxValue);

    TNotifyEvent OnChange;

    // --- for platform/ only ---
    // One step of the arrows or arrow keys, as the user gives it.
    void Step(int steps);

protected:
    void ApplyColor() override;

private:
    class Box;
    // Puts a text into the field; the user's changes go through the dispatch point.
    void ShowText(const std::string& text, bool byUser);

    Box* box_;
    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    bool editorEnabled_ = true;
};
