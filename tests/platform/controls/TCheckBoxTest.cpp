/*
 * Checks that a check box raises OnClick whenever its state changes, whether through the Qt widget
 * or through SetChecked, and that an exception from the handler takes a different way out in each
 * case. Both sides are compared through the QCheckBox behind the control.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <stdexcept>

#include "platform/controls/TCheckBox.h"
#include "platform/controls/TForm.h"
#include "tests/support/ScriptedModal.h"

namespace {

TEST(TCheckBox, OnClickFollowsEveryChangeOfChecked) {
    TForm form(nullptr);
    auto* box = new TCheckBox(&form);
    box->SetCaption("ｽｸﾛｰﾙ");
    box->SetParent(&form);
    int clicks = 0;
    bool seen = false;
    box->OnClick = [&](TObject*) {
        ++clicks;
        seen = box->Checked();
    };
    auto* widget = static_cast<QCheckBox*>(box->Widget());
    EXPECT_EQ(widget->text().toStdString(), "ｽｸﾛｰﾙ");

    widget->click();
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(seen);
    box->SetChecked(false);
    EXPECT_FALSE(widget->isChecked());
    EXPECT_EQ(clicks, 2) << "also when the program sets it";
    box->SetChecked(false);
    EXPECT_EQ(clicks, 2) << "no change, no click";
}

TEST(TCheckBox, AnErrorOfTheUsersClickGoesToTheErrorBoxAndTheProgramsToTheCaller) {
    TForm form(nullptr);
    auto* box = new TCheckBox(&form);
    box->OnClick = [](TObject*) { throw std::runtime_error("grey failed"); };
    ScriptedModal modal;
    static_cast<QCheckBox*>(box->Widget())->click();
    EXPECT_EQ(modal.Boxes.size(), 1u);
    // The failed click has left the box checked, so this call is a real change and runs the
    // throwing handler again.
    EXPECT_THROW(box->SetChecked(false), std::runtime_error);
}

}  // namespace
