/*
 * Covers two sides of the spin edit: the static conversion from text to a number within limits,
 * and a live control that is stepped through its Qt spin box. The live test records the value at
 * every OnChange, so both clamping and needless events show up.
 */
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/controls/TSpinEdit.h"

namespace {

QLineEdit* EditOf(TSpinEdit* spin) { return spin->Widget()->findChild<QLineEdit*>(); }

// Numbers out of range are clamped, so "9" gives 5 and "-2" gives 1. Text that is no whole number
// gives 1 here, and so does "99999999999": it does not fit an int and is not clamped to 5.
TEST(TSpinEdit, ValueIsTheTextReadAsANumberWithinTheLimits) {
    struct Case {
        const char* text;
        int value;
    };
    // The folder number: 1 .. 5.
    const Case cases[] = {{"3", 3},  {"9", 5},  {"-2", 1}, {"abc", 1}, {"", 1},
                          {" 4", 4}, {"4 ", 4}, {"+2", 2}, {"2.5", 1}, {"99999999999", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(TSpinEdit::ValueOfText(c.text, 1, 5), c.value) << '"' << c.text << '"';
    EXPECT_EQ(TSpinEdit::ValueOfText("1234", 0, 0), 1234) << "equal limits set none";
}

// The seconds field: 0 .. 60, 5 at start, stepped only.
TEST(TSpinEdit, TheSecondsFieldIsSteppedNotTyped) {
    TForm form(nullptr);
    auto* spin = new TSpinEdit(&form);
    spin->SetMinValue(0);
    spin->SetMaxValue(60);
    spin->SetValue(5);
    spin->SetEditorEnabled(false);
    spin->SetParent(&form);
    std::vector<int> changes;
    // Attached after the setup calls, so the starting value 5 is not among the recorded changes.
    spin->OnChange = [&](TObject*) { changes.push_back(spin->Value()); };

    EXPECT_TRUE(EditOf(spin)->isReadOnly());
    auto* box = static_cast<QAbstractSpinBox*>(spin->Widget());
    box->stepUp();
    box->stepDown();
    box->stepDown();
    EXPECT_EQ(changes, (std::vector<int>{6, 5, 4}));
    // SetValue raises OnChange as well: this is the fourth change, and the step at 60 adds none.
    spin->SetValue(60);
    box->stepUp();
    EXPECT_EQ(spin->Value(), 60);
    EXPECT_EQ(changes.size(), 4u) << "stepping past the end changes nothing";
    spin->SetValue(-5);
    EXPECT_EQ(spin->Text(), "0");
}

}  // namespace
