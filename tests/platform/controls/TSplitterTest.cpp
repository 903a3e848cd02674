/*
 * Tests the splitter first as plain arithmetic through DraggedSize, then as a live control that
 * receives synthetic mouse events. The fixture lays out a left panel, the splitter and a client
 * panel across one form, and counts OnMoved. A drag changes the neighbour's size, after which the
 * splitter and the client panel are expected to have moved along with it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/controls/TForm.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TSplitter.h"

namespace {

// For alLeft and alTop the split is added to the old size, for alRight and alBottom subtracted:
// 100 - (-20) = 120. Snapping includes MinSize itself: 210 - 180 = 30 gives 0, while 210 - 179 =
// 31 stays.
TEST(TSplitter, DraggedSizeStaysInItsLimitsAndSnapsShut) {
    struct Case {
        TAlign align;
        int oldSize, split, expected;
    };
    // MinSize 30, room for at most 752.
    const Case cases[] = {
        {alLeft, 210, -100, 110}, {alLeft, 210, -179, 31},     {alLeft, 210, -180, 0},
        {alLeft, 210, -500, 0},   {alLeft, 210, 600, 752},     {alLeft, 210, 0, 210},
        {alRight, 210, 100, 110}, {alTop, 201, -171, 30 - 30}, {alBottom, 100, -20, 120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSplitter::DraggedSize(c.align, c.oldSize, c.split, 30, 752, true), c.expected)
            << c.oldSize << " dragged by " << c.split;
    // 210 - 200 = 10 is raised to MinSize instead of closing the panel.
    EXPECT_EQ(TSplitter::DraggedSize(alLeft, 210, -200, 30, 752, false), 30) << "without AutoSnap";
}

// Points are in the widget's own coordinates and may lie outside it, even negative. sendEvent
// delivers synchronously, so the layout can be checked right after the call. Following Qt's
// convention, the move names no button but holds the left one, and the release names it but no
// longer holds it.
void Drag(TControl* control, QPoint from, QPoint to) {
    QWidget* widget = control->Widget();
    QMouseEvent press(QEvent::MouseButtonPress, from, widget->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, widget->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The upper region of the main window: list panel, splitter, picture area.
class SplitterTest : public testing::Test {
protected:
    // The widths add up to the client width: 210 + 4 + 572 = 786. The splitter keeps its default
    // Align, which the tests expect to act on the panel at its left.
    void SetUp() override {
        form.SetClientWidth(786);
        form.SetClientHeight(476);
        panel = MakePanel(&form, alLeft, Bounds(0, 0, 210, 476));
        splitter = new TSplitter(&form);
        splitter->SetBounds(210, 0, 4, 476);
        splitter->SetParent(&form);
        area = MakePanel(&form, alClient, Bounds(214, 0, 572, 476));
        splitter->OnMoved = [this](TObject*) { ++moves; };
    }
    // The form is the owner whatever the parent is, so panels nested in another panel are made the
    // same way.
    TPanel* MakePanel(TWinControl* parent, TAlign align, TRect bounds) {
        auto* p = new TPanel(&form);
        p->SetBevelOuter(bvNone);
        p->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        p->SetAlign(align);
        p->SetParent(parent);
        return p;
    }

    TForm form{nullptr};
    TPanel* panel = nullptr;
    TSplitter* splitter = nullptr;
    TPanel* area = nullptr;
    int moves = 0;
};

TEST_F(SplitterTest, DraggingResizesTheNeighbourWhenLetGo) {
    EXPECT_EQ(splitter->Cursor(), crHSplit);
    // Moves 100 to the left: 210 - 100 = 110 for the panel, and 110 + 4 = 114 for the picture
    // area. The vertical part of the movement has no effect.
    Drag(splitter, QPoint(2, 100), QPoint(-98, 120));
    EXPECT_EQ(panel->Width(), 110);
    EXPECT_EQ(splitter->Left(), 110);
    EXPECT_EQ(area->Left(), 114);
    EXPECT_EQ(moves, 1);

    Drag(splitter, QPoint(2, 100), QPoint(2, 300));
    EXPECT_EQ(moves, 1) << "no change of size, no OnMoved";

    // Asks for far more than fits; the limit is 786 - 4 - 30 = 752, which leaves the client panel
    // 30.
    Drag(splitter, QPoint(2, 100), QPoint(2000, 100));
    EXPECT_EQ(panel->Width(), 752) << "the picture area keeps MinSize";
}

TEST_F(SplitterTest, APanelDraggedBelowMinSizeSnapsShut) {
    // A split of -180 leaves exactly 30, which counts as closed.
    Drag(splitter, QPoint(2, 100), QPoint(-178, 100));
    EXPECT_EQ(panel->Width(), 0);
    EXPECT_EQ(splitter->Left(), 0);
    EXPECT_EQ(moves, 1);
    // The closed panel can be dragged open again.
    Drag(splitter, QPoint(2, 100), QPoint(202, 100));
    EXPECT_EQ(panel->Width(), 200);
}

// The same behaviour on the vertical axis, inside a nested panel: 201 + 50 = 251 for the tree, and
// the list starts 3 below it. The second drag leaves 251 - 231 = 20, under MinSize, so the tree
// closes.
TEST_F(SplitterTest, ATopSplitterResizesTheControlAboveIt) {
    auto* tree = MakePanel(panel, alTop, Bounds(0, 0, 210, 201));
    auto* upper = new TSplitter(&form);
    upper->SetAlign(alTop);
    upper->SetBounds(0, 201, 210, 3);
    upper->SetParent(panel);
    auto* list = MakePanel(panel, alClient, Bounds(0, 204, 210, 272));
    EXPECT_EQ(upper->Cursor(), crVSplit);
    Drag(upper, QPoint(100, 1), QPoint(100, 51));
    EXPECT_EQ(tree->Height(), 251);
    EXPECT_EQ(list->Top(), 254);
    Drag(upper, QPoint(100, 1), QPoint(100, -230));
    EXPECT_EQ(tree->Height(), 0);
    EXPECT_EQ(list->Top(), 3);
}

}  // namespace
