/*
 * Checks how speed buttons behave in groups by clicking their Qt widgets and reading Down back.
 * The fixture builds buttons whose OnClick appends to one shared list, so a test can compare both
 * the order of the clicks and the state each handler saw. Clicks go through the widget, while
 * SetDown goes straight to the control, which lets the tests tell the two paths apart.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TSpeedButton.h"

namespace {

class SpeedButtonTest : public testing::Test {
protected:
    // The form is passed as owner even when the button sits on another parent, so grouping by
    // parent can be tested apart from ownership.
    TSpeedButton* Make(TWinControl* parent, int group, bool allowAllUp) {
        auto* button = new TSpeedButton(&form);
        button->SetParent(parent);
        button->SetGroupIndex(group);
        button->SetAllowAllUp(allowAllUp);
        // Down is read inside the handler, not afterwards, so the recorded value proves whether
        // the state changed before the event was raised.
        button->OnClick = [this, button](TObject*) { clicks.push_back({button, button->Down()}); };
        return button;
    }
    static void Click(TSpeedButton* button) {
        static_cast<QAbstractButton*>(button->Widget())->click();
    }

    struct Seen {
        TSpeedButton* button;
        bool downWhenRaised;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    TForm form{nullptr};
    std::vector<Seen> clicks;
};

// The slide-show and thumbnail buttons: each alone in its group, may be released.
TEST_F(SpeedButtonTest, AToggleWithAllowAllUpGoesDownAndUpAgain) {
    TSpeedButton* show = Make(&form, 1, true);
    TSpeedButton* thumbs = Make(&form, 2, true);
    Click(show);
    EXPECT_TRUE(show->Down());
    EXPECT_FALSE(thumbs->Down());
    Click(thumbs);
    EXPECT_TRUE(show->Down()) << "another group";
    Click(show);
    EXPECT_FALSE(show->Down());
    const std::vector<Seen> expected = {{show, true}, {thumbs, true}, {show, false}};
    EXPECT_EQ(clicks, expected) << "the state has changed when OnClick runs";
}

TEST_F(SpeedButtonTest, AGroupWithoutAllowAllUpKeepsOneButtonDown) {
    TSpeedButton* a = Make(&form, 3, false);
    TSpeedButton* b = Make(&form, 3, false);
    TSpeedButton* c = Make(&form, 3, false);
    Click(a);
    Click(b);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
    // A second click on b, which is already down: the state stays, yet the handler runs, giving
    // three records for a, b, b.
    Click(b);
    EXPECT_TRUE(b->Down()) << "the down button cannot be released";
    EXPECT_EQ(clicks.size(), 3u) << "but the click is still raised";
    // Code is bound by the same rule as the user: with AllowAllUp false, b comes up through
    // another button of the group going down, as c does next.
    b->SetDown(false);
    EXPECT_TRUE(b->Down());
    c->SetDown(true);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(clicks.size(), 3u) << "setting Down raises nothing";

    // AllowAllUp set on one button holds for its whole group.
    a->SetAllowAllUp(true);
    Click(c);
    EXPECT_FALSE(c->Down());
}

TEST_F(SpeedButtonTest, GroupsAreCountedPerParentAndGroupZeroNeverStaysDown) {
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    TSpeedButton* here = Make(&form, 1, false);
    // Same group number as the button before it but another parent, so both can be down at once.
    TSpeedButton* there = Make(panel, 1, false);
    here->SetDown(true);
    there->SetDown(true);
    EXPECT_TRUE(here->Down());
    EXPECT_TRUE(there->Down());

    TSpeedButton* plain = Make(&form, 0, false);
    plain->SetDown(true);
    EXPECT_FALSE(plain->Down());
    Click(plain);
    EXPECT_FALSE(plain->Down());
    EXPECT_EQ(clicks.back().button, plain);
}

TEST_F(SpeedButtonTest, ItNeverTakesTheFocusAndShowsItsCaptionColour) {
    TSpeedButton* button = Make(&form, 2, true);
    EXPECT_EQ(button->Widget()->focusPolicy(), Qt::NoFocus);
    button->Font()->SetColor(clRed);
    EXPECT_EQ(button->Widget()->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    button->SetEnabled(false);
    // QAbstractButton::click() does nothing on a disabled button, so the list stays empty.
    Click(button);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
