/*
 * Checks where children end up inside a panel and a group box. Aligned children are kept clear of
 * the frame, while children with explicit coordinates are placed from the container's corner.
 */
#include <gtest/gtest.h>

#include "platform/controls/TForm.h"
#include "platform/controls/TGroupBox.h"
#include "platform/controls/TPanel.h"

namespace {

TEST(TPanel, AlignedChildrenStayInsideBorderAndBevels) {
    struct Case {
        TBevelCut outer, inner;
        int borderWidth;
        TBorderStyle border;
        int inset;
    };
    // The inset is the sum of one pixel for each bevel, the border width and one for a single
    // border; a raised and a lowered bevel with width 2 give 1 + 1 + 2 = 4.
    const Case cases[] = {
        {bvNone, bvNone, 0, bsNone, 0},    {bvRaised, bvNone, 0, bsNone, 1},
        {bvNone, bvLowered, 0, bsNone, 1}, {bvRaised, bvLowered, 2, bsNone, 4},
        {bvNone, bvNone, 0, bsSingle, 1},
    };
    for (const Case& c : cases) {
        TForm form(nullptr);
        auto* panel = new TPanel(&form);
        panel->SetBounds(0, 0, 786, 39);
        panel->SetBevelOuter(c.outer);
        panel->SetBevelInner(c.inner);
        panel->SetBorderWidth(c.borderWidth);
        panel->SetBorderStyle(c.border);
        panel->SetParent(&form);
        auto* filler = new TPanel(&form);
        filler->SetAlign(alClient);
        filler->SetParent(panel);
        // Rect takes edges, not sizes: with an inset of 4 the filler reaches from (4, 4) to (782,
        // 35).
        EXPECT_EQ(filler->BoundsRect(), Rect(c.inset, c.inset, 786 - c.inset, 39 - c.inset))
            << c.inset;
        // Children placed by coordinates keep them, over the bevels too.
        auto* placed = new TPanel(&form);
        placed->SetBounds(0, 0, 210, 39);
        placed->SetParent(panel);
        EXPECT_EQ(placed->Left(), 0);
    }
}

TEST(TGroupBox, PlacedChildrenUseTheBoxsCoordinates) {
    TForm form(nullptr);
    auto* group = new TGroupBox(&form);
    group->SetBounds(0, 0, 210, 39);
    group->SetColor(clGradientInactiveCaption);
    group->SetParent(&form);
    auto* child = new TPanel(&form);
    child->SetBounds(9, 8, 55, 13);
    // The child sets no colour of its own, so the colour checked below can only come from its
    // parent.
    child->SetParent(group);
    EXPECT_EQ(child->BoundsRect(), Bounds(9, 8, 55, 13));
    EXPECT_EQ(child->Color(), clGradientInactiveCaption) << "children take the box's colour";
}

}  // namespace
