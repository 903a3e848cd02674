/*
 * Checks which text colour a control's Qt palette holds for the disabled state: the style's grey
 * once the control itself is disabled, its own font colour while only the form around it is. Both
 * tests run once for each ControlKind, on a fresh form, with Make building the control. The
 * colours are read from the widget's palette, so nothing has to be shown or painted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TSpeedButton.h"

namespace {

struct ControlKind {
    const char* Name;
    std::function<TControl*(TForm*)> Make;
    // GoogleTest finds this by argument-dependent lookup and prints the kind's name in a failure
    // message in place of the raw bytes of the struct.
    friend void PrintTo(const ControlKind& kind, std::ostream* os) { *os << kind.Name; }
};

class DisabledLook : public testing::TestWithParam<ControlKind> {
protected:
    TForm form{nullptr};
};

// A control painted in its own font colour still shows the style's grey text once
// disabled, so a disabled button does not look as if it could be pressed.
TEST_P(DisabledLook, DisabledTextIsTheStylesGreyWhateverTheFontColour) {
    TControl* control = GetParam().Make(&form);
    control->SetParent(&form);
    control->Font()->SetColor(clBlack);
    control->SetEnabled(false);
    const QPalette palette = control->Widget()->palette();
    const QPalette standard = QApplication::palette(control->Widget());
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
        EXPECT_EQ(palette.color(QPalette::Active, role), QColor(0, 0, 0));
        EXPECT_NE(palette.color(QPalette::Disabled, role), QColor(0, 0, 0));
        EXPECT_EQ(palette.color(QPalette::Disabled, role), standard.color(QPalette::Disabled, role));
    }
    // Enabling again must put the font colour back into the Disabled group too, otherwise the grey
    // would show as soon as the whole form is disabled.
    control->SetEnabled(true);
    EXPECT_EQ(control->Widget()->palette().color(QPalette::Disabled, QPalette::ButtonText),
              QColor(0, 0, 0));
}

// A window disabled while a dialog of its own runs keeps the look of its controls.
TEST_P(DisabledLook, AControlOfADisabledWindowKeepsItsFontColour) {
    TControl* control = GetParam().Make(&form);
    control->SetParent(&form);
    control->Font()->SetColor(clBlue);
    form.SetEnabled(false);
    EXPECT_FALSE(control->Widget()->isEnabled());
    const QPalette palette = control->Widget()->palette();
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText})
        EXPECT_EQ(palette.color(QPalette::Disabled, role), QColor(0, 0, 255));
}

// The last argument turns Name into the test's suffix, as in Controls/DisabledLook.(test)/Button,
// so each Name has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Controls, DisabledLook,
    testing::Values(ControlKind{"SpeedButton", [](TForm* f) { return new TSpeedButton(f); }},
                    ControlKind{"Button", [](TForm* f) { return new TButton(f); }},
                    ControlKind{"CheckBox", [](TForm* f) { return new TCheckBox(f); }},
                    ControlKind{"Label", [](TForm* f) { return new TLabel(f); }}),
    [](const testing::TestParamInfo<ControlKind>& info) { return std::string(info.param.Name); });

}  // namespace
