/*
 * Tests of an up-down control: the arithmetic of a step, the narrowing of its range and position,
 * and the clicks on its arrow buttons. The step is checked as a static function that needs no
 * control, so the table of cases runs without a window. The other two tests build a control on a
 * form and read its state back through the getters, the click test driving the real child buttons.
 */
#include <gtest/gtest.h>

#include <QToolButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/controls/TUpDown.h"

namespace {

TEST(TUpDown, StepsWrapOrStopAtTheEnds) {
    struct Case {
        int position, min, max, increment;
        bool wrap;
        TUDBtnType button;
        int expected;
    };
    // A step past an end lands on the other end, whatever the overshoot: 8 + 3 = 11 in 0..9 wraps
    // to 0, not to 1. Without wrap it stops at 9. The last case starts outside the range, at -1.
    const Case cases[] = {
        {0, 0, 9, 1, true, btNext, 1},  {9, 0, 9, 1, true, btNext, 0},
        {0, 0, 9, 1, true, btPrev, 9},  {9, 0, 9, 1, false, btNext, 9},
        {0, 0, 9, 1, false, btPrev, 0}, {0, 0, 0, 1, true, btNext, 0},
        {0, 0, 0, 1, true, btPrev, 0},  {8, 0, 9, 3, true, btNext, 0},
        {8, 0, 9, 3, false, btNext, 9}, {-1, 0, 9, 1, true, btPrev, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TUpDown::StepPosition(c.position, c.min, c.max, c.increment, c.wrap, c.button),
                  c.expected)
            << c.position << " in " << c.min << ".." << c.max
            << (c.button == btNext ? " next" : " prev");
}

TEST(TUpDown, RangeAndPositionAreSixteenBitValues) {
    TForm form(nullptr);
    auto* upDown = new TUpDown(&form);
    upDown->SetMax(32767);
    EXPECT_EQ(upDown->Max(), 32767);
    upDown->SetMax(40000);  // a list longer than 16 bits hold
    // 40000 does not fit a signed 16-bit value, so it reads back as -25536.
    EXPECT_EQ(upDown->Max(), 40000 - 65536);
    upDown->SetMax(70000);
    EXPECT_EQ(upDown->Max(), 70000 - 65536);
    // Two steps in this order: 70001 - 65536 = 4465, then the maximum of 4464 left by the call
    // above cuts it by one.
    upDown->SetPosition(70001);
    EXPECT_EQ(upDown->Position(), 4464) << "cut to 4465, then kept within the range";
    upDown->SetPosition(4000);
    EXPECT_EQ(upDown->Position(), 4000);
    upDown->SetPosition(-1);
    EXPECT_EQ(upDown->Position(), 0) << "kept within the range";
}

// The main window's arrows: horizontal, wrapping, range 0 .. files - 1.
TEST(TUpDown, AClickMovesThePositionFirstThenRaisesOnClick) {
    TForm form(nullptr);
    auto* upDown = new TUpDown(&form);
    upDown->SetOrientation(udHorizontal);
    upDown->SetWrap(true);
    upDown->SetMin(0);
    upDown->SetMax(2);
    upDown->SetBounds(0, 0, 50, 28);
    upDown->SetParent(&form);
    std::vector<std::pair<TUDBtnType, int>> clicks;
    upDown->OnClick = [&](TObject* sender, TUDBtnType button) {
        EXPECT_EQ(sender, upDown);
        // Records the position as the handler sees it, which shows whether the step came before
        // the event.
        clicks.emplace_back(button, upDown->Position());
    };
    QToolButton* left = nullptr;
    QToolButton* right = nullptr;
    for (QToolButton* arrow : upDown->Widget()->findChildren<QToolButton*>())
        (arrow->arrowType() == Qt::LeftArrow ? left : right) = arrow;
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->arrowType(), Qt::RightArrow);
    EXPECT_LT(left->geometry().left(), right->geometry().left());

    right->click();
    right->click();
    right->click();
    left->click();
    // Three clicks to the right in 0..2 give 1, 2 and, by wrapping, 0; one to the left wraps back
    // to 2.
    const std::vector<std::pair<TUDBtnType, int>> expected = {
        {btNext, 1}, {btNext, 2}, {btNext, 0}, {btPrev, 2}};
    EXPECT_EQ(clicks, expected);

    upDown->SetEnabled(false);
    right->click();
    EXPECT_EQ(clicks.size(), 4u) << "a disabled control takes no clicks";
}

}  // namespace
