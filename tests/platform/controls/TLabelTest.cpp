/*
 * Checks a label's size, its background and where its text is painted. Sizes are compared with
 * each other rather than with fixed numbers, since text metrics depend on the installed fonts.
 * Vertical placement is measured by rendering the label and looking for rows with bright pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <utility>

#include <QWidget>

#include "platform/controls/TForm.h"
#include "platform/controls/TLabel.h"

namespace {

TEST(TLabel, AutoSizeFollowsTheCaptionAndTheFont) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetBounds(9, 8, 55, 13);
    label->SetCaption("File Name");
    const int width = label->Width();
    EXPECT_GT(width, 0);
    EXPECT_EQ(label->Left(), 9);
    label->SetCaption("File Name, longer");
    EXPECT_GT(label->Width(), width);
    label->SetCaption("");
    EXPECT_GT(label->Width(), 0) << "an empty caption is one space wide";
    const int small = label->Height();
    label->Font()->SetHeight(-20);
    EXPECT_GT(label->Height(), small);

    label->SetAutoSize(false);
    label->SetBounds(9, 8, 55, 13);
    label->SetCaption("a much longer caption than the box");
    // Without auto size the bounds set by hand stay, however long the caption is.
    EXPECT_EQ(label->Width(), 55);
}

// The position and zoom labels of the bottom panel.
TEST(TLabel, ARightJustifiedLabelKeepsItsRightEdge) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->Font()->SetHeight(-13);
    label->SetAlignment(taRightJustify);
    label->SetCaption("   %");
    // The right edge is fixed here at 726 + 19 = 745. Captions of different width must then move
    // Left and leave that sum alone.
    label->SetBounds(726, 6, 19, 13);
    for (const char* text : {"25 %", "400 %", "12 %", "", "100 %"}) {
        label->SetCaption(text);
        EXPECT_EQ(label->Left() + label->Width(), 745) << '"' << text << '"';
        EXPECT_EQ(label->Top(), 6);
    }
    label->Font()->SetHeight(-16);
    EXPECT_EQ(label->Left() + label->Width(), 745) << "also when the font changes";
}

TEST(TLabel, TransparentLabelPaintsNoBackground) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    EXPECT_TRUE(label->Widget()->autoFillBackground());
    label->SetTransparent(true);
    EXPECT_FALSE(label->Widget()->autoFillBackground());
    label->Font()->SetColor(clBlue);
    EXPECT_EQ(label->Font()->Color(), clBlue);
}

TEST(TLabel, LayoutPlacesTheTextInAHigherLabel) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 120, 40);
    label->SetColor(clBlack);
    label->Font()->SetColor(clWhite);
    label->Font()->SetHeight(-13);
    // Full blocks in white on black give solid rows of ink, which a threshold on the grey value
    // can find.
    label->SetCaption("███");
    // The rows that hold text, for each layout.
    auto inkRows = [&] {
        // Each row is scanned until its first pixel brighter than 128, which is enough to count
        // it. The result is the first and last such row, or -1 and -1 if there is none.
        const QImage image = label->Widget()->grab().toImage();
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) > 128) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return std::pair{first, last};
    };
    const auto top = inkRows();
    label->SetLayout(tlCenter);
    const auto centre = inkRows();
    label->SetLayout(tlBottom);
    const auto bottom = inkRows();
    // Without this check a label with no ink would pass the next line, because -1 is below 5.
    ASSERT_GE(top.first, 0);
    EXPECT_LT(top.first, 5);
    // The empty rows above are compared with those below: in 40 rows, ink from 13 to 26 leaves 13
    // above and 39 - 26 = 13 below.
    EXPECT_NEAR(centre.first, 40 - 1 - centre.second, 3);
    EXPECT_GT(bottom.second, 34);
}

}  // namespace
