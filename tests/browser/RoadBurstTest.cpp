#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "browser/Unit1.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/graphics/TJPEGImage.h"
#include "tests/browser/MainWindowFixture.h"

// Bursts of input queued while a picture loads: the keys and notches are all
// handled, one road loads the file selected at the end, and the passes do not
// nest one inside the other as deep as the queue is long.
namespace {

constexpr int kFiles = 30;

class RoadBurst : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Each file its own width, so the picture tells which file it is.
        std::vector<Picture> pictures;
        for (int i = 0; i < kFiles; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "p%03d.jpg", i + 1);
            pictures.push_back({name, 64 + 8 * i, 48});
        }
        folder_ = MakeFolder("thirty", pictures);
        ChooseFolder(folder_);
        RunUntilIdle();
        Form1->Image1->Picture()->OnChange = [this](TObject*) { ++pictureChanges_; };
    }

    // The width the file at index has at full size, and its decoded width at the start zoom.
    static int QuarterWidth(int index) { return (64 + 8 * index + 3) / 4; }

    int ShownWidth() {
        TGraphic* graphic = Form1->Image1->Picture()->Graphic();
        return graphic != nullptr ? graphic->Width() : -1;
    }
    int GuideWidth() {
        TGraphic* graphic = Form1->Image3->Picture()->Graphic();
        return graphic != nullptr ? graphic->Width() : -1;
    }

    static void PostKeys(int key, int count) {
        QWidget* list = Form1->FileListBox1->Widget();
        for (int i = 0; i < count; ++i)
            QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    }

    void Wheel(int delta) {
        bool handled = false;
        Form1->FormMouseWheel(Form1, TShiftState(), delta,
                              Form1->Panel3->ClientToScreen(Point(5, 5)), handled);
    }

    // The state the last file of the burst should leave, once the idle moment has come.
    void ExpectShowing(int index) {
        RunUntilIdle();
        char name[32];
        std::snprintf(name, sizeof name, "p%03d.jpg", index + 1);
        EXPECT_EQ(Form1->FileListBox1->ItemIndex(), index);
        EXPECT_EQ(Form1->Label3->Caption(),
                  std::to_string(index + 1) + " / " + std::to_string(kFiles));
        EXPECT_EQ(Form1->Label5->Caption(), name);
        EXPECT_EQ(CurrentFileName, folder_ + "/" + name);
        EXPECT_EQ(ShownWidth(), QuarterWidth(index));
        EXPECT_EQ(GuideWidth(), (64 + 8 * index + 7) / 8);
    }

    // What loading one picture (not one read ahead) changes, as the measure of
    // the loads of a burst.
    int OneLoad() {
        pictureChanges_ = 0;
        Form1->FileListBox1->SetItemIndex(kFiles / 2);
        Form1->ReadJPEGFile(Form1);
        const int one = pictureChanges_;
        Form1->FileListBox1->SetItemIndex(0);
        Form1->ReadJPEGFile(Form1);
        RunUntilIdle();
        pictureChanges_ = 0;
        return one;
    }

    std::string folder_;
    int pictureChanges_ = 0;
};

TEST_F(RoadBurst, KeysQueuedDuringALoadEndOnTheLastFileWithOneLoad) {
    const int oneLoad = OneLoad();
    ASSERT_GT(oneLoad, 0);
    // Two thousand Down keys wait while the first file loads.
    PostKeys(Qt::Key_Down, 2000);
    Form1->FileListBox1->SetItemIndex(1);
    Form1->ReadJPEGFile(Form1);
    // The road that ran the pass loaded the file selected at its end, once.
    EXPECT_EQ(pictureChanges_, oneLoad);
    ExpectShowing(kFiles - 1);
}

TEST_F(RoadBurst, KeysQueuedDuringAWheelStepEvenAtTheEndAreShown) {
    // On the last-but-one file a notch and a Down key: the key moves to the
    // last file inside the notch's pass, and the notch then finds no next file.
    Form1->FileListBox1->SetItemIndex(kFiles - 2);
    Form1->ReadJPEGFile(Form1);
    PostKeys(Qt::Key_Down, 1);
    Wheel(-120);
    ExpectShowing(kFiles - 1);
}

TEST_F(RoadBurst, NotchesQueuedDuringALoadKeepTheirNumberOfSteps) {
    const struct {
        const char* Name;
        int Notches;
        bool Repeat;
        int Expected;
    } cases[] = {
        {"TenSteps", 10, false, 11},
        {"StopsAtTheLast", 2000, false, kFiles - 1},
        {"RepeatGoesRound", 2000, true, (2001 + 0) % kFiles},
    };
    const int oneLoad = OneLoad();
    for (const auto& c : cases) {
        Form1->CheckBox2->SetChecked(c.Repeat);
        Form1->FileListBox1->SetItemIndex(0);
        Form1->ReadJPEGFile(Form1);
        RunUntilIdle();
        pictureChanges_ = 0;
        for (int i = 0; i < c.Notches; ++i) Queue([this] { Wheel(-120); });
        Wheel(-120);  // the first notch, whose pass takes the others
        EXPECT_EQ(pictureChanges_, oneLoad) << c.Name;
        SCOPED_TRACE(c.Name);
        ExpectShowing(c.Expected);
    }
}

}  // namespace
