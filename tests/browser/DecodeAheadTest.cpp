#include <gtest/gtest.h>

#include <future>

#include "browser/Unit1.h"
#include "browser/Unit1Ahead.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TTrackBar.h"
#include "platform/controls/TUpDown.h"
#include "platform/graphics/TJPEGImage.h"
#include "tests/browser/MainWindowFixture.h"

namespace {

std::vector<unsigned char> Pixels(TBitmap& bitmap) {
    std::vector<unsigned char> bytes;
    for (int y = 0; y < bitmap.Height(); ++y)
        bytes.insert(bytes.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.BytesPerLine());
    return bytes;
}

class DecodeAhead : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Form1->Show();  // the shown picture is decoded when it paints, before any read-ahead
    }

    TJPEGImage* Main() { return dynamic_cast<TJPEGImage*>(Form1->Image1->Picture()->Graphic()); }
    TJPEGImage* Guide() { return dynamic_cast<TJPEGImage*>(Form1->Image3->Picture()->Graphic()); }

    void Select(int index) {
        Form1->FileListBox1->SetItemIndex(index);
        Form1->ReadJPEGFile(Form1);
    }

    // Right after the step, before anything could paint: a picture decoded ahead has its
    // pixels already.
    bool StepTookADecodedPicture(int index) {
        Select(index);
        return Main() != nullptr && Main()->Decoded();
    }

    std::string Folder(int count) {
        std::vector<Picture> pictures;
        for (int i = 0; i < count; ++i)
            pictures.push_back({std::string(1, char('a' + i)) + ".jpg", 320 + 80 * i, 240});
        return MakeFolder("pictures", pictures);
    }
};

TEST(DecodeAheadChoices, NextFileAndStepDirection) {
    using PictureRoad::ReadAheadIndex;
    EXPECT_EQ(ReadAheadIndex(0, 5, 1, false), 1);
    EXPECT_EQ(ReadAheadIndex(3, 5, -1, false), 2);
    EXPECT_EQ(ReadAheadIndex(4, 5, 1, false), std::nullopt);
    EXPECT_EQ(ReadAheadIndex(4, 5, 1, true), 0);
    EXPECT_EQ(ReadAheadIndex(0, 5, -1, true), 4);
    EXPECT_EQ(ReadAheadIndex(0, 1, 1, true), std::nullopt);
    EXPECT_EQ(ReadAheadIndex(-1, 5, 1, true), std::nullopt);
    using PictureRoad::StepDirection;
    EXPECT_EQ(StepDirection(2, 3, 5, -1), 1);
    EXPECT_EQ(StepDirection(3, 1, 5, 1), -1);
    EXPECT_EQ(StepDirection(4, 0, 5, -1), 1);  // over the end, onwards
    EXPECT_EQ(StepDirection(0, 4, 5, 1), -1);
    EXPECT_EQ(StepDirection(1, 0, 2, 1), -1);  // two files: simply up
    EXPECT_EQ(StepDirection(2, 2, 5, -1), -1);
    EXPECT_EQ(StepDirection(-1, 2, 5, -1), -1);
}

struct AheadCase {
    const char* Name;
    std::vector<int> Shown;  // after the first file, each shown and left to idle
    bool Repeat;
    int Step;
    bool TakesDecodedPicture;
};

TEST_F(DecodeAhead, StepTakesThePictureDecodedAheadInTheDirectionOfTheLastStep) {
    const AheadCase cases[] = {
        {"next file down", {}, false, 1, true},
        {"up after a step up", {2, 1}, false, 0, true},
        {"past the end without repeat", {1, 2}, false, 0, false},
        {"past the end with repeat", {1, 2}, true, 0, true},
        {"up past the start with repeat", {1, 0}, true, 2, true},
        {"a jump elsewhere", {}, false, 2, false},
    };
    const std::string folder = Folder(3);
    for (const AheadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Form1->CheckBox2->SetChecked(c.Repeat);
        ChooseFolder(folder);
        RunUntilIdle();
        for (int index : c.Shown) {
            Select(index);
            RunUntilIdle();
        }
        EXPECT_EQ(StepTookADecodedPicture(c.Step), c.TakesDecodedPicture);
        // Shown as if decoded here: the same size, labels and options.
        ASSERT_NE(Main(), nullptr);
        EXPECT_EQ(Main()->Width(), (320 + 80 * c.Step) / 4);
        EXPECT_EQ(Form1->Label1->Caption(),
                  "ｻｲｽﾞ : " + std::to_string((320 + 80 * c.Step) / 4) + "×60");
        EXPECT_TRUE(Main()->ProgressiveDisplay());
        EXPECT_EQ(Main()->Scale(), jsQuarter);
        Form1->ShellTreeView1->SetRoot(temp_.Path());  // the next case starts afresh
    }
}

TEST_F(DecodeAhead, FileReplacedSinceTheReadAheadIsDecodedAfresh) {
    const std::string folder = Folder(2);
    ChooseFolder(folder);
    RunUntilIdle();
    JpegFixture::Save(folder + "/b.jpg", JpegFixture::Make(560, 240));
    EXPECT_FALSE(StepTookADecodedPicture(1));
    EXPECT_EQ(Main()->Width(), 140);
}

TEST_F(DecodeAhead, GreyOrZoomChangeDropsThePictureDecodedAhead) {
    ChooseFolder(Folder(2));
    RunUntilIdle();
    // Back to the same options: the picture is gone all the same.
    Form1->CheckBox3->SetChecked(true);
    Form1->CheckBox3->SetChecked(false);
    EXPECT_FALSE(StepTookADecodedPicture(1));

    Select(0);
    RunUntilIdle();
    Form1->TrackBar1->SetPosition(1);
    Form1->TrackBar1->SetPosition(2);
    EXPECT_FALSE(StepTookADecodedPicture(1));

    Select(0);
    RunUntilIdle();
    Form1->CheckBox3->SetChecked(true);
    RunUntilIdle();
    EXPECT_FALSE(StepTookADecodedPicture(1));
    EXPECT_TRUE(Main()->Grayscale());  // decoded with the options in force at the step
}

TEST_F(DecodeAhead, ReadAheadOfABadFileRaisesNothingUntilItIsReached) {
    const std::string folder = MakeFolder("bad", {{"a.jpg", 320, 240}});
    MakeRawFile("bad/b.jpg", "this is no JPEG at all");
    JpegFixture::Save(folder + "/c.jpg",
                      JpegFixture::BreakLastScan(JpegFixture::Make(320, 240, false, true)));
    ChooseFolder(folder);
    RunUntilIdle();
    EXPECT_TRUE(modal_.Boxes.empty());
    // Rejected by the decoder: an empty picture, silently, as without a read-ahead.
    Select(1);
    EXPECT_EQ(Main(), nullptr);
    RunUntilIdle();
    EXPECT_TRUE(modal_.Boxes.empty());
    // Fails only in the decode: the error box comes when the picture is drawn.
    Select(2);
    ASSERT_NE(Main(), nullptr);
    EXPECT_FALSE(Main()->Decoded());
    EXPECT_TRUE(modal_.Boxes.empty());
    RunUntilIdle();
    EXPECT_FALSE(modal_.Boxes.empty());
}

// The guide copy of a file that fails only in its decode: the guide shows that
// file (nothing of it), never the copy of the file shown before.
TEST_F(DecodeAhead, GuideOfAFileFailingInItsDecodeKeepsNoEarlierCopy) {
    const std::string folder = MakeFolder("bad", {{"a.jpg", 320, 240}});
    JpegFixture::Save(folder + "/b.jpg",
                      JpegFixture::BreakLastScan(JpegFixture::Make(480, 240, false, true)));
    ChooseFolder(folder);
    RunUntilIdle();
    ASSERT_NE(Guide(), nullptr);
    ASSERT_EQ(Guide()->Width(), 40);
    Select(1);
    RunUntilIdle();
    EXPECT_FALSE(modal_.Boxes.empty());
    // Held for b.jpg, whose decode fails when it is drawn: nothing of a.jpg.
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Guide()->Width(), 60);
    EXPECT_FALSE(Guide()->Decoded());
    EXPECT_EQ(Guide()->Scale(), jsEighth);
}

TEST_F(DecodeAhead, BurstOfStepsShowsTheLastSelectedFile) {
    ChooseFolder(Folder(5));
    RunUntilIdle();
    Form1->UpDown1->ArrowClicked(btNext);
    Form1->UpDown1->ArrowClicked(btNext);
    Form1->UpDown1->ArrowClicked(btNext);
    RunUntilIdle();
    EXPECT_EQ(Form1->Label5->Caption(), "d.jpg");
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(Main()->Decoded());
    EXPECT_EQ(Main()->Width(), 140);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Guide()->Width(), 70);
}

TEST_F(DecodeAhead, GuideCopyOfAFileNoLongerShownIsNeverDrawn) {
    const std::string folder = Folder(2);
    ChooseFolder(folder);
    int changes = 0;
    Form1->Image3->Picture()->OnChange = [&](TObject*) { ++changes; };
    // Every worker held up, so that the copy of a.jpg is still on its way after the step.
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    for (int i = 0; i < TDecodePool::Shared().Workers(); ++i) {
        TDecodeJob hold;
        hold.Path = folder + "/a.jpg";
        hold.Adjust = [open](TJPEGImage&) { open.wait(); };
        TDecodePool::Shared().Submit(hold);
    }
    bool done = false;
    Form1->ApplicationOnIdle(Form1, done);
    Select(1);
    gate.set_value();
    TDecodePool::Shared().Drain();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Guide(), nullptr);
    RunUntilIdle();
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Guide()->Width(), 50);  // b.jpg's
}

TEST_F(DecodeAhead, GuideCopyHasThePixelsOfTheGuideDecodedOnTheInterfaceThread) {
    const std::string folder = MakeFolder("one", {{"a.jpg", 1000, 700}});
    ChooseFolder(folder);
    RunUntilIdle();
    ASSERT_NE(Guide(), nullptr);
    EXPECT_TRUE(Guide()->Decoded());
    TJPEGImage here;
    here.LoadFromFile(folder + "/a.jpg");
    here.SetDecodeOptions(Guide()->DecodeOptions());
    EXPECT_EQ(here.Scale(), jsEighth);
    EXPECT_FALSE(here.Smoothing());
    EXPECT_EQ(Pixels(*Guide()->Bitmap()), Pixels(*here.Bitmap()));
}

TEST_F(DecodeAhead, ProgressiveFileReadAheadIsShownCompleteAtOnce) {
    const std::string folder = MakeFolder("prog", {{"a.jpg", 320, 240}});
    JpegFixture::Save(folder + "/b.jpg", JpegFixture::Make(400, 240, false, true));
    ChooseFolder(folder);
    RunUntilIdle();
    int scans = 0;
    Form1->Image1->OnProgress = [&](TObject*, TProgressStage stage, int, bool) {
        if (stage == psRunning) ++scans;
    };
    EXPECT_TRUE(StepTookADecodedPicture(1));
    RunUntilIdle();
    EXPECT_EQ(scans, 0);
    TJPEGImage here;
    here.LoadFromFile(folder + "/b.jpg");
    here.SetDecodeOptions(Main()->DecodeOptions());
    EXPECT_EQ(Pixels(*Main()->Bitmap()), Pixels(*here.Bitmap()));  // its last scan's picture
}

}  // namespace
