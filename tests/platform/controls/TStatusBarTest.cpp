/*
 * Checks the geometry of status bar panels through PanelRect and the separate simple text mode.
 * Panels lie side by side from the left by their set widths, except that the last one takes
 * whatever the bar has left.
 */
#include <gtest/gtest.h>

#include "platform/controls/TForm.h"
#include "platform/controls/TStatusBar.h"
#include "platform/core/Errors.h"

namespace {

TEST(TStatusBar, PanelsFollowEachOtherAndTheLastReachesTheEnd) {
    TForm form(nullptr);
    form.SetClientWidth(786);
    auto* bar = new TStatusBar(&form);
    bar->SetAlign(alBottom);
    bar->SetHeight(19);
    bar->SetParent(&form);
    const int widths[] = {180, 120, 270, 170, 50};
    const TAlignment alignments[] = {taLeftJustify, taCenter, taLeftJustify, taLeftJustify,
                                     taLeftJustify};
    for (int i = 0; i < 5; ++i) {
        TStatusPanel* panel = bar->Panels()->Add();
        panel->SetWidth(widths[i]);
        panel->SetAlignment(alignments[i]);
    }
    bar->Panels()->Items(1)->SetText("2003/05/01 12:00:00");
    EXPECT_EQ((*bar->Panels())[1]->Text(), "2003/05/01 12:00:00");
    EXPECT_EQ(bar->Panels()->Items(1)->Alignment(), taCenter);

    // Each left edge is the sum of the widths before it, e.g. 180 + 120 = 300. The last panel asks
    // for 50 but gets 786 - 740 = 46.
    const int lefts[] = {0, 180, 300, 570, 740};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bar->PanelRect(i).Left, lefts[i]) << i;
    EXPECT_EQ(bar->PanelRect(3).Right, 740);
    EXPECT_EQ(bar->PanelRect(4).Right, 786) << "the last panel reaches the bar's end";
    EXPECT_EQ(bar->PanelRect(4).Height(), 19);

    // The bar is aligned to the bottom, so resizing the form resizes it, and PanelRect must follow
    // with no further call.
    form.SetClientWidth(900);
    EXPECT_EQ(bar->PanelRect(4).Right, 900);
    form.SetClientWidth(700);
    EXPECT_EQ(bar->PanelRect(4).Left, 740);
    // The panel starts at 740, beyond the bar's end at 700; the width must be 0, not -40.
    EXPECT_EQ(bar->PanelRect(4).Width(), 0) << "a bar too short leaves the last panel no room";
    EXPECT_THROW(bar->Panels()->Items(5), Exception);
}

TEST(TStatusBar, SimplePanelShowsOneText) {
    TForm form(nullptr);
    auto* bar = new TStatusBar(&form);
    EXPECT_FALSE(bar->SimplePanel());
    bar->SetSimplePanel(true);
    bar->SetSimpleText("RGB補正あり");
    EXPECT_EQ(bar->SimpleText(), "RGB補正あり");
    // The simple text is kept apart from the panels: setting it adds none.
    EXPECT_EQ(bar->Panels()->Count(), 0);
}

}  // namespace
