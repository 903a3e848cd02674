#include <gtest/gtest.h>

#include <QEventLoop>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/app/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TPanel.h"

namespace {

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class FormLookTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderIcons(0);
        form->SetClientWidth(200);
        form->SetClientHeight(120);
        form->SetColor(clBlack);
    }
    std::unique_ptr<TForm> form;
};

TEST_F(FormLookTest, BlackPixelsAreSeeThroughAndTheShapeFollowsWhatTheWindowShows) {
    auto* panel = new TPanel(form.get());
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clWhite);
    panel->SetBounds(10, 10, 40, 30);
    panel->SetParent(form.get());
    form->SetTransparentColor(true);
    form->SetTransparentColorValue(clBlack);
    form->Show();
    Wait(50);

    QWidget* window = form->Widget();
    EXPECT_TRUE(window->mask().contains(QPoint(10, 10)));
    EXPECT_TRUE(window->mask().contains(QPoint(49, 39)));
    EXPECT_FALSE(window->mask().contains(QPoint(50, 39)));
    EXPECT_FALSE(window->mask().contains(QPoint(150, 100)));

    // A moved control takes its visible part along, also outside the old shape.
    panel->SetBounds(140, 80, 40, 30);
    Wait(50);
    EXPECT_TRUE(window->mask().contains(QPoint(150, 100)));
    EXPECT_FALSE(window->mask().contains(QPoint(20, 20)));

    // Near-black stays visible: only the exact colour goes.
    panel->SetColor(RGB(1, 0, 0));
    Wait(50);
    EXPECT_TRUE(window->mask().contains(QPoint(150, 100)));

    form->SetTransparentColor(false);
    Wait(50);
    EXPECT_TRUE(window->mask().isEmpty());
}

TEST_F(FormLookTest, OpacityChangesWhileTheWindowIsShown) {
    form->SetAlphaBlend(true);
    form->SetAlphaBlendValue(235);
    form->Show();
    EXPECT_NEAR(form->Widget()->windowOpacity(), 235 / 255.0, 0.002);

    form->SetAlphaBlendValue(100);
    EXPECT_NEAR(form->Widget()->windowOpacity(), 100 / 255.0, 0.002);
    form->SetAlphaBlend(false);
    EXPECT_DOUBLE_EQ(form->Widget()->windowOpacity(), 1.0);
    // The value is kept while blending is off, and taken up when it is on again.
    form->SetAlphaBlendValue(180);
    EXPECT_DOUBLE_EQ(form->Widget()->windowOpacity(), 1.0);
    form->SetAlphaBlend(true);
    EXPECT_NEAR(form->Widget()->windowOpacity(), 180 / 255.0, 0.002);
}

TEST_F(FormLookTest, ClientLimitsHoldWhateverTheFrame) {
    form->SetClientConstraints(TSizeConstraints{266, 268, 770, 626});
    EXPECT_EQ(form->ClientWidth(), 266);
    EXPECT_EQ(form->ClientHeight(), 268);
    form->Show();
    const int frameWidth = form->Width() - form->ClientWidth();
    const int frameHeight = form->Height() - form->ClientHeight();
    form->SetBounds(form->Left(), form->Top(), 2000, 100);
    EXPECT_EQ(form->ClientWidth(), 770);
    EXPECT_EQ(form->ClientHeight(), 268);
    EXPECT_EQ(form->Width(), 770 + frameWidth);
    EXPECT_EQ(form->Height(), 268 + frameHeight);
}

// At opacity 0 the window keeps no part of itself on the screen, compositing
// or not, so neither its pixels nor its clicks get in the way; above 0 it has
// its own shape again: none, or the one of its see-through colour.
TEST_F(FormLookTest, AFullySeeThroughWindowHasNoPartOnTheScreen) {
    QWidget* window = form->Widget();
    form->SetAlphaBlend(true);
    form->Show();
    for (bool colourShape : {false, true}) {
        SCOPED_TRACE(colourShape ? "with a see-through colour" : "without");
        form->SetTransparentColor(colourShape);
        form->SetTransparentColorValue(clWhite);  // the black form stays whole
        Wait(50);
        const QRegion own = window->mask();
        form->SetAlphaBlendValue(0);
        EXPECT_FALSE(window->mask().isEmpty());
        EXPECT_TRUE(window->mask().intersected(window->rect()).isEmpty());
        Wait(50);  // a shape update meanwhile does not bring it back
        EXPECT_TRUE(window->mask().intersected(window->rect()).isEmpty());
        form->SetAlphaBlendValue(15);
        EXPECT_EQ(window->mask(), own);
    }
}

}  // namespace
