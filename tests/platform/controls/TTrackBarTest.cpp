/*
 * Tests a track bar together with the QSlider beneath it: moves made by code, moves made on the
 * slider, changes of range and the drawn selection. The fixture records Position at every
 * OnChange, so a test sees which calls raised the event and what the handler could read. The
 * drawing test grabs the widget and counts highlighted pixels instead.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSlider>
#include <stdexcept>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/controls/TTrackBar.h"
#include "tests/support/ScriptedModal.h"

namespace {

// The zoom slider: -3 .. 3, design position 2.
class TrackBarTest : public testing::Test {
protected:
    // The range is set before the position, and OnChange last, so none of this setup lands in the
    // recorded changes.
    void SetUp() override {
        bar = new TTrackBar(&form);
        bar->SetMin(-3);
        bar->SetMax(3);
        bar->SetPosition(2);
        bar->SetParent(&form);
        bar->OnChange = [this](TObject*) { changes.push_back(bar->Position()); };
    }
    QSlider* Slider() const { return static_cast<QSlider*>(bar->Widget()); }

    TForm form{nullptr};
    TTrackBar* bar = nullptr;
    std::vector<int> changes;
};

TEST_F(TrackBarTest, OnChangeOnlyWhenThePositionReallyChanges) {
    struct Step {
        int requested, position;
        bool raises;
    };
    // As the settings file places it: the same position, a clamped one, a new one.
    const Step steps[] = {{2, 2, false},  {7, 3, true},   {7, 3, false},  {3, 3, false},
                          {-1, -1, true}, {-9, -3, true}, {-3, -3, false}};
    for (const Step& s : steps) {
        const std::size_t before = changes.size();
        bar->SetPosition(s.requested);
        EXPECT_EQ(bar->Position(), s.position) << s.requested;
        EXPECT_EQ(changes.size(), before + (s.raises ? 1 : 0)) << s.requested;
        EXPECT_EQ(Slider()->value(), s.position);
    }
}

TEST_F(TrackBarTest, TheUsersMovesRaiseOnChangeThroughTheDispatchPoint) {
    // triggerAction moves the slider as a key or click would, so the change starts in Qt and has
    // to reach the control from there.
    Slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->Position(), 3);
    Slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(changes, std::vector<int>{3}) << "at the end nothing moves";

    ScriptedModal modal;
    // An exception must not travel up through Qt's signal code. It is expected to end in one
    // message box, which the scripted modal records, with a full stop added to the text. The
    // position has moved by then and is not rolled back.
    bar->OnChange = [](TObject*) { throw std::runtime_error("zoom failed"); };
    Slider()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(bar->Position(), -3);
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, "zoom failed.");
}

TEST_F(TrackBarTest, ANarrowerRangeCarriesThePositionWithIt) {
    bar->SetMax(1);
    EXPECT_EQ(bar->Position(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
    // The new minimum 2 lies above the maximum 1, so it pushes the maximum up to 2, and the
    // position follows from 1 to 2.
    bar->SetMin(2);
    EXPECT_EQ(bar->Max(), 2);
    EXPECT_EQ(bar->Position(), 2);
}

// The zoom slider's selection range, 0 to 3, shows as the highlighted right
// half of the channel.
TEST_F(TrackBarTest, TheSelectionRangeIsDrawnInTheChannel) {
    bar->SetBounds(0, 0, 92, 29);
    bar->SetPosition(-3);  // the thumb at the far left, off the selection
    // Counts the pixels in one column that have exactly the palette's highlight colour. The
    // picture is grabbed anew on every call, so it reflects the current selection.
    const auto highlighted = [this](int column) {
        const QImage image = bar->Widget()->grab().toImage();
        const QRgb colour = Slider()->palette().color(QPalette::Highlight).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(column, y) == colour) ++count;
        return count;
    };
    EXPECT_EQ(highlighted(70), 0) << "no selection range yet";
    bar->SetSelStart(0);
    bar->SetSelEnd(3);
    EXPECT_EQ(bar->SelStart(), 0);
    EXPECT_EQ(bar->SelEnd(), 3);
    // The bar is 92 wide and 0 is the middle of -3 .. 3, near column 46. Columns 52 and 70
    // therefore fall inside the selection and column 30 outside it.
    EXPECT_GT(highlighted(70), 0);
    EXPECT_GT(highlighted(52), 0);
    EXPECT_EQ(highlighted(30), 0);
}

}  // namespace
