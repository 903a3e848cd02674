/*
 * Checks a scroll box from its arithmetic up to the messages its bars send. The fixture switches
 * automatic scrolling off, so ranges come from the tests, and one large child shows by its place
 * where the contents are. A derived fixture puts a hook in front of the box's window procedure and
 * logs each message with the position before and after it. Changes made by the program take effect
 * directly, whereas changes to children may wait for the event loop, which Settle runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TScrollBox.h"
#include "tests/support/ScriptedModal.h"

namespace {

// The picture area of the main window: 300 x 200 outside, a one-pixel border,
// one large child whose place shows where the contents are.
class ScrollBoxTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientWidth(400);
        form->SetClientHeight(300);
        box = new TScrollBox(form.get());
        box->SetBounds(0, 0, 300, 200);
        box->SetParent(form.get());
        // Left on, automatic scrolling would take the ranges from the 1000 x 500 child placed
        // below.
        box->SetAutoScroll(false);
        picture = new TPanel(form.get());
        picture->SetBounds(0, 0, 1000, 500);
        picture->SetParent(box);
        // The thickness of a scroll bar depends on the Qt style in use, so it is asked for and
        // expected sizes are written in terms of it.
        bar = box->ScrollBarWidget(sbVertical)->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }

    void Settle() { QApplication::processEvents(); }

    std::unique_ptr<TForm> form;
    TScrollBox* box = nullptr;
    TPanel* picture = nullptr;
    int bar = 0;
};

TEST_F(ScrollBoxTest, ClientExtentLeavesOutTheBorderAndTheBarsThatShow) {
    struct Case {
        int horizontalRange, verticalRange;
        bool horizontalBar, verticalBar;
    };
    // Inside the border the area is 298 x 198.
    const Case cases[] = {
        {0, 0, false, false},
        {298, 198, false, false},
        {299, 0, true, false},
        {0, 199, false, true},
        {290, 199, true, true},  // the vertical bar leaves 298 - bar: too
                                 // narrow now
        {1000, 500, true, true},
    };
    for (const Case& c : cases) {
        // The same box goes through all the cases, so each starts with the bars of the one before,
        // and the outcome must depend on the present ranges alone.
        box->HorzScrollBar()->SetRange(c.horizontalRange);
        box->VertScrollBar()->SetRange(c.verticalRange);
        EXPECT_EQ(box->HorzScrollBar()->IsScrollBarVisible(), c.horizontalBar) << c.horizontalRange;
        EXPECT_EQ(box->VertScrollBar()->IsScrollBarVisible(), c.verticalBar) << c.verticalRange;
        EXPECT_EQ(box->ClientWidth(), 298 - (c.verticalBar ? bar : 0)) << c.horizontalRange;
        EXPECT_EQ(box->ClientHeight(), 198 - (c.horizontalBar ? bar : 0)) << c.verticalRange;
        // The form is never shown, so isVisible() would be false for both bars; isHidden() tells
        // whether the bar itself was hidden.
        EXPECT_EQ(box->ScrollBarWidget(sbHorizontal)->isHidden(), !c.horizontalBar);
        EXPECT_EQ(box->ClientWidget()->width(), box->ClientWidth())
            << "the viewport follows at once";
    }
    box->SetBorderStyle(bsNone);
    // The last case left both bars showing, so only the two border pixels are gained.
    EXPECT_EQ(box->ClientWidth(), 300 - bar);
}

TEST_F(ScrollBoxTest, PositionIsClampedAndTheContentsMoveWithIt) {
    box->HorzScrollBar()->SetRange(1000);
    box->VertScrollBar()->SetRange(500);
    // The farthest position is the range less the client extent, which puts the end of the
    // contents at the edge of the view.
    const int maxX = 1000 - box->ClientWidth();
    const int maxY = 500 - box->ClientHeight();
    struct Case {
        int requested, expectedX;
    };
    // The last case leaves the box at 7, and the check after the loop that the vertical axis moves
    // alone relies on it.
    for (const Case& c :
         {Case{100, 100}, Case{-10, 0}, Case{5000, maxX}, Case{maxX, maxX}, Case{7, 7}}) {
        box->HorzScrollBar()->SetPosition(c.requested);
        EXPECT_EQ(box->HorzScrollBar()->Position(), c.expectedX) << c.requested;
        EXPECT_EQ(picture->Left(), -c.expectedX) << c.requested;
    }
    box->VertScrollBar()->SetPosition(1 << 20);
    EXPECT_EQ(box->VertScrollBar()->Position(), maxY);
    EXPECT_EQ(picture->Top(), -maxY);
    EXPECT_EQ(picture->Left(), -7) << "one axis leaves the other alone";
}

TEST_F(ScrollBoxTest, ARangeWithinTheExtentShowsNoBarAndKeepsPositionZero) {
    box->HorzScrollBar()->SetRange(200);
    // A range of 200 fits into the 298 pixels of the client area, so there is nothing to scroll
    // and the request ends at 0.
    box->HorzScrollBar()->SetPosition(50);
    EXPECT_EQ(box->HorzScrollBar()->Position(), 0);
    EXPECT_EQ(picture->Left(), 0);

    // A bar that may not show scrolls nothing either.
    box->VertScrollBar()->SetRange(500);
    box->VertScrollBar()->SetVisible(false);
    box->VertScrollBar()->SetPosition(50);
    EXPECT_EQ(box->VertScrollBar()->Position(), 0);
    EXPECT_EQ(box->ClientWidth(), 298);
}

TEST_F(ScrollBoxTest, ShrinkingRangeOrGrowingBoxPullsTheContentsBack) {
    box->HorzScrollBar()->SetRange(1000);
    box->HorzScrollBar()->SetPosition(600);
    box->HorzScrollBar()->SetRange(700);
    // With no vertical bar the client area is 298 wide, so the limit drops to 700 - 298 = 402 and
    // the position of 600 is pulled back to it.
    EXPECT_EQ(box->HorzScrollBar()->Position(), 700 - box->ClientWidth());
    EXPECT_EQ(picture->Left(), -(700 - box->ClientWidth()));

    box->SetBounds(0, 0, 600, 200);
    // A box 600 wide has 598 inside its border, which leaves 102 to scroll. At 800 the whole range
    // of 700 fits, and the position becomes 0.
    EXPECT_EQ(box->HorzScrollBar()->Position(), 700 - 598);
    box->SetBounds(0, 0, 800, 200);
    EXPECT_EQ(box->HorzScrollBar()->Position(), 0);
    EXPECT_EQ(picture->Left(), 0);
}

TEST_F(ScrollBoxTest, AutoScrollFollowsTheFarthestVisibleChild) {
    box->SetAutoScroll(true);
    auto* low = new TPanel(form.get());
    low->SetBounds(10, 900, 50, 40);
    low->SetParent(box);
    auto* hidden = new TPanel(form.get());
    // Counted in, this child would give ranges of 5010 and 3000; being hidden, it must not affect
    // either.
    hidden->SetBounds(0, 5000, 3000, 10);
    hidden->SetVisible(false);
    hidden->SetParent(box);
    EXPECT_EQ(box->VertScrollBar()->Range(), 940) << "the lowest child's bottom edge";
    EXPECT_EQ(box->HorzScrollBar()->Range(), 1000);

    box->VertScrollBar()->SetPosition(700);
    // The child's place is relative to the view: 900 - 700 = 200. Its bottom is then at 240, and
    // the position has to be added back to get the range of 940.
    EXPECT_EQ(low->Top(), 200);
    EXPECT_EQ(box->VertScrollBar()->Range(), 940) << "the range is in content coordinates";

    // Taking the child away shrinks the range once the change has been heard.
    low->SetVisible(false);
    Settle();
    // The picture's bottom edge at 500 is now the lowest, so the position of 700 lies beyond the
    // new limit and is clamped.
    EXPECT_EQ(box->VertScrollBar()->Range(), 500);
    EXPECT_EQ(box->VertScrollBar()->Position(), 500 - box->ClientHeight());

    // Switching it off clears the range instead of freezing the last one, which also takes the
    // contents back to the top.
    box->SetAutoScroll(false);
    EXPECT_EQ(box->VertScrollBar()->Range(), 0);
    EXPECT_EQ(box->VertScrollBar()->Position(), 0);
    EXPECT_EQ(picture->Top(), 0);
}

TEST_F(ScrollBoxTest, AnExplicitRangeEndsAutoScrollAndKeepsTheOtherRange) {
    box->SetAutoScroll(true);
    // Ending automatic scrolling this way keeps the 1000 found for the other axis, unlike
    // SetAutoScroll(false), which clears the range.
    box->VertScrollBar()->SetRange(2000);
    EXPECT_FALSE(box->AutoScroll());
    EXPECT_EQ(box->VertScrollBar()->Range(), 2000);
    EXPECT_EQ(box->HorzScrollBar()->Range(), 1000);
}

TEST_F(ScrollBoxTest, ABarThatComesOrGoesRaisesOnResize) {
    int resizes = 0;
    box->OnResize = [&](TObject*) { ++resizes; };
    box->VertScrollBar()->SetRange(1000);
    // The vertical bar appears and narrows the client area from 298 to 298 - bar, though the outer
    // size is unchanged.
    EXPECT_EQ(resizes, 1);
    box->VertScrollBar()->SetRange(900);
    EXPECT_EQ(resizes, 1) << "same bars, same client size";
    box->SetBounds(0, 0, 320, 200);
    EXPECT_EQ(resizes, 2);
    box->VertScrollBar()->SetRange(0);
    EXPECT_EQ(resizes, 3);
}

// Entering the thumbnail view again: the tiles are shown, then the saved
// scroll position is set. The bar the tiles need comes first, with its
// resize (which lays the grid out from the top), and the position after it.
TEST_F(ScrollBoxTest, APositionSetAfterChildrenChangedLandsAfterTheResizeTheyCause) {
    box->SetAutoScroll(true);
    picture->SetVisible(false);
    // The hidden child counts as gone only after this turn of the event loop; without it the bar
    // would still be there.
    Settle();
    ASSERT_FALSE(box->VertScrollBar()->IsScrollBarVisible());
    std::vector<int> resizesAt;
    box->OnResize = [&](TObject*) {
        // The handler resets the position as a new layout would. If this resize came after the
        // position below was set, it would wipe out the 250.
        box->VertScrollBar()->SetPosition(0);
        resizesAt.push_back(box->ClientWidth());
    };
    picture->SetVisible(true);
    EXPECT_TRUE(resizesAt.empty()) << "children are heard once the event is over";
    // The call must first catch up with the waiting change: the range becomes 500, the bars appear
    // and the handler sets 0. Only then is 250 applied, which is within the new limit.
    box->VertScrollBar()->SetPosition(250);
    EXPECT_EQ(resizesAt, std::vector<int>{298 - bar});
    EXPECT_EQ(box->VertScrollBar()->Position(), 250);
    // The queued notice about the child arrives now and must find nothing left to do, with no
    // second resize and no lost position.
    Settle();
    EXPECT_EQ(box->VertScrollBar()->Position(), 250);
    EXPECT_EQ(resizesAt.size(), 1u);
}

// The thumbnail grid: cells of 160 with gaps of 6 in a client area 572 x 400,
// three columns from left 37, rows from top 6; selecting a tile of the third
// row scrolls to its row, as far as the lowest tile allows.
TEST_F(ScrollBoxTest, TheThumbnailGridScrollsNoFurtherThanItsLowestTile) {
    struct Case {
        int tiles, range, position;
    };
    // With 8 tiles the third row is the last: it ends at 2 * 166 + 6 + 160 = 498, so 98 is the
    // limit and 104 is cut to it. With 12 a fourth row ends at 664, the limit is 264 and 104
    // stands.
    for (const Case& c : {Case{8, 498, 98}, Case{12, 664, 104}}) {
        auto* grid = new TScrollBox(form.get());
        // The extra 2 is for the border and the bar's thickness for the vertical bar, so exactly
        // 572 x 400 remain.
        grid->SetBounds(0, 0, 572 + bar + 2, 402);
        grid->SetParent(form.get());
        for (int i = 0; i < c.tiles; ++i) {
            auto* tile = new TPanel(form.get());
            tile->SetBounds(37 + (i % 3) * 166, (i / 3) * 166 + 6, 160, 160);
            tile->SetParent(grid);
        }
        EXPECT_TRUE(grid->AutoScroll());
        EXPECT_EQ(grid->VertScrollBar()->Range(), c.range);
        EXPECT_EQ(grid->ClientWidth(), 572);
        EXPECT_EQ(grid->ClientHeight(), 400);
        grid->VertScrollBar()->SetPosition(104);
        EXPECT_EQ(grid->VertScrollBar()->Position(), c.position) << c.tiles << " tiles";
    }
}

// Presses and lets go of the left button on a part of a scroll bar.
void ClickOn(QScrollBar* scrollBar, QStyle::SubControl part, int moveBy = 0) {
    // The style needs the bar's full state to tell where a part lies. QScrollBar's own
    // initStyleOption is protected, so the option is filled in by hand.
    QStyleOptionSlider option;
    option.initFrom(scrollBar);
    option.orientation = scrollBar->orientation();
    option.minimum = scrollBar->minimum();
    option.maximum = scrollBar->maximum();
    option.sliderPosition = scrollBar->sliderPosition();
    option.sliderValue = scrollBar->value();
    option.singleStep = scrollBar->singleStep();
    option.pageStep = scrollBar->pageStep();
    // initFrom does not know the orientation, and styles read this flag to lay the parts out
    // sideways.
    if (scrollBar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    const QPoint at =
        scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, scrollBar).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, scrollBar->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scrollBar, &press);
    if (moveBy != 0) {
        const QPoint to = at + QPoint(0, moveBy);
        QMouseEvent move(QEvent::MouseMove, to, scrollBar->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scrollBar, &move);
    }
    const QPoint end = at + QPoint(0, moveBy);
    QMouseEvent release(QEvent::MouseButtonRelease, end, scrollBar->mapToGlobal(end),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(scrollBar, &release);
}

// One message as the hook saw it. Both positions are those of the vertical bar, even for a
// horizontal message.
struct Seen {
    unsigned msg;
    int code;
    int positionBefore;
    int positionAfter;
};

// The program's hook in front of the box's own window procedure.
class HookTest : public ScrollBoxTest {
protected:
    void SetUp() override {
        ScrollBoxTest::SetUp();
        box->HorzScrollBar()->SetRange(1000);
        box->VertScrollBar()->SetRange(3000);
        box->VertScrollBar()->SetIncrement(20);
        // The box's own procedure is copied before it is replaced, since the hook must call it to
        // let the box act.
        old = box->WindowProc;
        box->WindowProc = [this](TMessage& message) {
            const int before = box->VertScrollBar()->Position();
            // The position is read on both sides of this call, so an entry shows what the box did
            // with the message. With passOn false the box never gets it.
            if (passOn) old(message);
            seen.push_back(
                {message.Msg, ScrollCode(message), before, box->VertScrollBar()->Position()});
        };
    }
    TWndMethod old;
    bool passOn = true;
    std::vector<Seen> seen;
};

TEST_F(HookTest, SeesEachActionBeforeItIsAppliedAndOnceMoreWhenItEnds) {
    ClickOn(box->ScrollBarWidget(sbVertical), QStyle::SC_ScrollBarAddLine);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].msg, WM_VSCROLL);
    EXPECT_EQ(seen[0].code, SB_LINEDOWN);
    EXPECT_EQ(seen[0].positionBefore, 0) << "the hook runs before the box moves";
    // The step is the increment of 20 set in the fixture.
    EXPECT_EQ(seen[0].positionAfter, 20);
    EXPECT_EQ(seen[1].code, SB_ENDSCROLL);
    EXPECT_EQ(seen[1].positionBefore, 20);
    EXPECT_EQ(seen[1].positionAfter, 20);
    EXPECT_EQ(picture->Top(), -20);

    seen.clear();
    ClickOn(box->ScrollBarWidget(sbHorizontal), QStyle::SC_ScrollBarAddPage);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].msg, WM_HSCROLL);
    EXPECT_EQ(seen[0].code, SB_PAGEDOWN);
    // A page is the width of the client area, so the first page click from 0 lands exactly there.
    EXPECT_EQ(box->HorzScrollBar()->Position(), box->ClientWidth());
}

TEST_F(HookTest, ThumbDragMovesTheContentsOnlyWithTracking) {
    QScrollBar* widget = box->ScrollBarWidget(sbVertical);
    ClickOn(widget, QStyle::SC_ScrollBarSlider, 40);
    // A drag gives at least a tracking message, the final thumb position and the end of scrolling,
    // which the checks by index need.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().code, SB_THUMBTRACK);
    EXPECT_EQ(seen.front().positionAfter, 0) << "not tracking: the contents wait for the release";
    EXPECT_EQ(seen[seen.size() - 2].code, SB_THUMBPOSITION);
    EXPECT_EQ(seen.back().code, SB_ENDSCROLL);
    const int released = box->VertScrollBar()->Position();
    EXPECT_GT(released, 0);
    EXPECT_EQ(widget->value(), released);

    box->VertScrollBar()->SetPosition(0);
    box->VertScrollBar()->SetTracking(true);
    // The log is emptied so that front() is the first message of the second drag.
    seen.clear();
    ClickOn(widget, QStyle::SC_ScrollBarSlider, 40);
    EXPECT_EQ(seen.front().code, SB_THUMBTRACK);
    // The same drag of 40 pixels from position 0 must reach the same value as before, now with the
    // first message instead of at the release.
    EXPECT_EQ(seen.front().positionAfter, released) << "tracking: the contents follow the thumb";
}

TEST_F(HookTest, AHookThatKeepsAMessageKeepsTheBoxAndItsBarWhereTheyAre) {
    passOn = false;
    QScrollBar* widget = box->ScrollBarWidget(sbVertical);
    ClickOn(widget, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(box->VertScrollBar()->Position(), 0);
    // Qt moves the bar's value on a click by itself, so it has to be set back to the box's
    // position when the message was kept.
    EXPECT_EQ(widget->value(), 0);
}

TEST_F(HookTest, AnErrorInTheHookGoesToTheErrorBox) {
    ScriptedModal modal;
    box->WindowProc = [](TMessage&) { throw std::runtime_error("guide broke"); };
    ClickOn(box->ScrollBarWidget(sbVertical), QStyle::SC_ScrollBarAddLine);
    // The hook also throws for the message that ends the scroll, so the number of boxes is left
    // open and only the first is read. Its text is the exception's with a full stop added.
    ASSERT_FALSE(modal.Boxes.empty());
    EXPECT_EQ(modal.Boxes[0].Text, "guide broke.");
}

TEST_F(HookTest, ProgramChangesSendNoMessage) {
    box->VertScrollBar()->SetPosition(100);
    // The range of 50 fits into the view, so the bar goes and the position falls from 100 to 0,
    // still without a message.
    box->VertScrollBar()->SetRange(50);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
