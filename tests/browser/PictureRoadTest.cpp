#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "browser/Unit1.h"
#include "exif/ExifReader.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TStatusBar.h"
#include "platform/controls/TTrackBar.h"
#include "platform/controls/TUpDown.h"
#include "platform/graphics/TJPEGImage.h"
#include "tests/browser/MainWindowFixture.h"
#include "tests/support/Fifo.h"

namespace {

class PictureRoad : public MainWindowFixture {
protected:
    std::string Caption(TLabel* label) { return label->Caption(); }
    // A picture the decoder rejects leaves no graphic at all, so null stands both for an empty
    // view and for a failed decode.
    bool Shown() { return Form1->Image1->Picture()->Graphic() != nullptr; }
    bool GuideShown() { return Form1->Image3->Picture()->Graphic() != nullptr; }
    std::string Panel(int i) { return Form1->StatusBar1->Panels()->Items(i)->Text(); }

    // Setting the index moves the selection without reading the file, so the load has to be
    // started by hand. Tests that need a selection without a load call SetItemIndex alone.
    void Select(int index) {
        Form1->FileListBox1->SetItemIndex(index);
        Form1->ReadJPEGFile(Form1);
    }

    // A point of the list's client area over the item, found by asking the list.
    TPoint PointOnItem(int index) {
        // Walks down the column x = 4 one pixel at a time and takes the first hit, so the item
        // must be laid out and visible without scrolling.
        for (int y = 0; y < Form1->FileListBox1->ClientHeight(); ++y) {
            if (Form1->FileListBox1->ItemAtPos(Point(4, y), true) == index) return Point(4, y);
        }
        // ADD_FAILURE records the failure but does not leave the function, so a point must still
        // be returned.
        ADD_FAILURE() << "no point over item " << index;
        return Point(-1, -1);
    }

    // Left and Top are relative to the parent, so it is the parent that converts the point to the
    // screen coordinates the wheel handler takes. Passing a control that is not the direct parent
    // would give a wrong point.
    TPoint Middle(TControl* control, TControl* parent) {
        return parent->ClientToScreen(
            Point(control->Left() + control->Width() / 2, control->Top() + control->Height() / 2));
    }

    // Calls the handler directly. A negative delta is a turn toward the user, which means the next
    // file or a smaller picture.
    void Wheel(int delta, TPoint screen) {
        // Starts as false so that the check below proves the handler claimed the event itself,
        // even in the cases where nothing moves.
        bool handled = false;
        Form1->FormMouseWheel(Form1, TShiftState(), delta, screen, handled);
        EXPECT_TRUE(handled);
    }

    // Away from the slider and the picture area: over the file-name group.
    TPoint Elsewhere() { return Form1->Panel3->ClientToScreen(Point(5, 5)); }
};

TEST_F(PictureRoad, FolderWithFilesShowsTheFirst) {
    // b.jpg is created first, yet A.jpg is expected at index 0: the list is sorted and does not
    // follow the order of creation.
    const std::string folder = MakeFolder("three", {{"b.jpg"}, {"A.jpg"}, {"c.jpg"}});
    Form1->Timer1->SetEnabled(true);  // a running slide show stops
    ChooseFolder(folder);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->FileListBox1->Directory(), folder);
    EXPECT_EQ(CurrentDir(), folder);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    EXPECT_EQ(Caption(Form1->Label3), "1 / 3");
    EXPECT_EQ(Caption(Form1->Label5), "A.jpg");
    EXPECT_EQ(CurrentFileName, folder + "/A.jpg");
    EXPECT_EQ(Panel(0), ExifReader::ExifCamera);
    EXPECT_TRUE(Shown());
    // The arrows count from zero, so three files give the range 0 to 2 while the label counts from
    // one.
    EXPECT_EQ(Form1->UpDown1->Max(), 2);
    EXPECT_EQ(Form1->UpDown1->Position(), 0);
    EXPECT_TRUE(Form1->UpDown1->Enabled());
    EXPECT_TRUE(Form1->SpeedButton1->Enabled());
    EXPECT_TRUE(Form1->SpeedButton2->Enabled());
    EXPECT_TRUE(Form1->Button2->Enabled());
    // No idle moment has come yet, so the guide is still waiting to be loaded.
    EXPECT_TRUE(GuidePending);
    EXPECT_TRUE(modal_.Boxes.empty());
}

TEST_F(PictureRoad, NodeThatIsNoFolderEmptiesOnlyTheList) {
    const std::string folder = MakeFolder("three", {{"a.jpg"}, {"b.jpg"}, {"c.jpg"}});
    ChooseFolder(folder);
    Form1->Timer1->SetEnabled(true);
    Form1->ShellTreeView1->SetSelected(nullptr);  // the path then names no folder
    // Unlike the choice of a real folder, this leaves a running slide show alone.
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->FileListBox1->Count(), 0);
    EXPECT_EQ(Form1->FileListBox1->Directory(), folder);
    EXPECT_EQ(CurrentDir(), folder);
    // The label is not rewritten, so it still tells of three files although the list now holds
    // none.
    EXPECT_EQ(Caption(Form1->Label3), "1 / 3");
    EXPECT_EQ(Caption(Form1->Label5), "a.jpg");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Form1->UpDown1->Enabled());
    EXPECT_TRUE(Form1->SpeedButton1->Enabled());
    // A folder afterwards lists its JPEG files again.
    ChooseFolder(MakeFolder("two", {{"x.jpg"}, {"y.jpg"}}));
    EXPECT_EQ(Form1->FileListBox1->Count(), 2);
    EXPECT_EQ(Caption(Form1->Label3), "1 / 2");
}

TEST_F(PictureRoad, EmptyFolderClearsTheViewButKeepsCurrentFile) {
    const std::string folder = MakeFolder("one", {{"a.jpg", 1600, 1200}});
    ChooseFolder(folder);
    // Makes sure there was text to clear; otherwise the empty captions below would prove nothing.
    ASSERT_FALSE(Caption(Form1->Label1).empty());
    const std::string empty = temp_.MakeFolder("empty");
    // A folder counts as empty when it holds no JPEG files, so this text file must not be listed.
    temp_.MakeFile("empty/notes.txt", "not a picture");
    ChooseFolder(empty);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(GuideShown());
    for (TLabel* label :
         {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label5})
        EXPECT_EQ(Caption(label), "");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Panel(i), "");
    EXPECT_FALSE(Form1->SpeedButton1->Enabled());
    EXPECT_FALSE(Form1->SpeedButton2->Enabled());
    EXPECT_FALSE(Form1->Button2->Enabled());
    EXPECT_FALSE(Form1->UpDown1->Enabled());
    EXPECT_EQ(Form1->UpDown1->Max(), 0);
    // The name outlives the view: a filled CurrentFileName does not mean that a picture is shown.
    EXPECT_EQ(CurrentFileName, folder + "/a.jpg");
    EXPECT_FALSE(ThumbnailsBuilt);
}

TEST_F(PictureRoad, ReadingTheListAgainShowsOnlyPositionAndCount) {
    const std::string folder = MakeNumberedFolder("many", 120);
    ChooseFolder(folder);
    // Index 4 is the fifth file, hence "5 / 120" and p005.jpg.
    Select(4);
    ASSERT_EQ(Caption(Form1->Label3), "5 / 120");
    Form1->FileListBox1->Update();  // a refresh: read again, nothing selected
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    // The position is the index plus one, so no selection (-1) reads as 0. The name and the
    // picture belong to the load and stay as they were.
    EXPECT_EQ(Caption(Form1->Label3), "0 / 120");
    EXPECT_EQ(Caption(Form1->Label5), "p005.jpg");
    EXPECT_EQ(CurrentFileName, folder + "/p005.jpg");
    EXPECT_TRUE(Shown());
}

TEST_F(PictureRoad, PendingEventsRunAfterThePositionAndBeforeTheFileInfo) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    std::string positionSeen, nameSeen;
    // Records what the labels show in the middle of the load, a moment that cannot be seen once
    // Select has returned.
    Queue([&] {
        positionSeen = Caption(Form1->Label3);
        nameSeen = Caption(Form1->Label5);
    });
    Select(2);
    EXPECT_EQ(positionSeen, "3 / 3");
    // Still the name from ChooseFolder's load: the name label is written after the pass, the
    // position label before it.
    EXPECT_EQ(nameSeen, "p001.jpg");
    EXPECT_EQ(Caption(Form1->Label5), "p003.jpg");
}

TEST_F(PictureRoad, RoadGoesOnWithTheSelectionLeftByThePass) {
    const std::string folder = MakeNumberedFolder("three", 3);
    ChooseFolder(folder);
    // Moves the selection while file 1 is being loaded. The load asks the list again after the
    // pass, so p003.jpg is read and p002.jpg is not, while the position label keeps the value
    // written earlier.
    Queue([&] { Form1->FileListBox1->SetItemIndex(2); });
    Select(1);
    EXPECT_EQ(Caption(Form1->Label3), "2 / 3");  // shown before the pass
    EXPECT_EQ(CurrentFileName, folder + "/p003.jpg");
    EXPECT_EQ(Caption(Form1->Label5), "p003.jpg");
}

TEST_F(PictureRoad, NoPassWithoutASelectedFile) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    bool ran = false;
    Form1->FileListBox1->SetItemIndex(-1);
    Queue([&] { ran = true; });
    Form1->ReadJPEGFile(Form1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Caption(Form1->Label3), "0 / 3");
    // Shows that the callback was really waiting, so the false result above means no pass took
    // place and not that the event was lost.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST_F(PictureRoad, PictureTheDecoderRejectsIsSkippedSilently) {
    const std::string folder = MakeFolder("mixed", {{"a.jpg", 640, 480}});
    MakeRawFile("mixed/b.jpg", "this is no JPEG at all");
    ChooseFolder(folder);
    // Loads the guide of a.jpg and clears GuidePending. Without this the later checks that the
    // guide is gone and nothing is pending could not tell what the failed load did.
    RunUntilIdle();
    ASSERT_TRUE(GuideShown());
    const std::string size = Caption(Form1->Label1);
    const std::string zoom = Caption(Form1->Label4);
    Select(1);
    EXPECT_EQ(Caption(Form1->Label3), "2 / 2");
    EXPECT_EQ(Caption(Form1->Label5), "b.jpg");
    EXPECT_EQ(CurrentFileName, folder + "/b.jpg");
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(GuideShown());
    // Size and zoom are written only after a successful decode, so both labels still describe
    // a.jpg while the name and position already belong to b.jpg.
    EXPECT_EQ(Caption(Form1->Label1), size);
    EXPECT_EQ(Caption(Form1->Label4), zoom);
    EXPECT_FALSE(GuidePending);
    EXPECT_TRUE(modal_.Boxes.empty());
}

// Reached before the idle moment of the picture before it: that picture's guide
// work is still pending, and the idle moment loads the guide of the file
// selected then, whose error reaches the error box.
TEST_F(PictureRoad, RejectedFileReachedBeforeTheIdleMomentFailsInTheGuideLoad) {
    const std::string folder = MakeFolder("mixed", {{"a.jpg", 640, 480}});
    MakeRawFile("mixed/b.jpg", "this is no JPEG at all");
    ChooseFolder(folder);
    ASSERT_TRUE(GuidePending);
    Select(1);
    EXPECT_TRUE(modal_.Boxes.empty());  // the road itself is silent
    RunUntilIdle();
    EXPECT_FALSE(GuidePending);
    EXPECT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(GuideShown());
}

// A regular file that refuses to be read by anyone, root included.
constexpr const char* WriteOnlyFile = "/proc/sys/vm/drop_caches";

TEST_F(PictureRoad, FileThatCannotBeOpenedReachesTheErrorBox) {
    if (access(WriteOnlyFile, F_OK) != 0) GTEST_SKIP() << WriteOnlyFile << " is not there";
    const std::string folder = MakeFolder("odd", {{"a.jpg"}, {"b.jpg"}});
    ChooseFolder(folder);
    // b.jpg turns into a link to a write-only file after the listing: there,
    // but it refuses to be opened.
    const std::string linkPath = folder + "/b.jpg";
    std::remove(linkPath.c_str());
    ASSERT_EQ(symlink(WriteOnlyFile, linkPath.c_str()), 0);
    GuidePending = false;
    Form1->FileListBox1->SetItemIndex(1);
    EXPECT_FALSE(Application->Dispatch([] { Form1->ReadJPEGFile(Form1); }));
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(Caption(Form1->Label5), "b.jpg");  // position and name already show it
    EXPECT_EQ(Caption(Form1->Label3), "2 / 2");
    EXPECT_TRUE(Shown());        // the picture before stays
    EXPECT_FALSE(GuidePending);  // the rest of the road is skipped
}

// A FIFO, a socket or a device under a ".jpg" name is no file: nothing opens
// it (a FIFO would block the window until a writer came), the road only
// shows the position.
TEST_F(PictureRoad, FifoSocketOrDeviceIsNoFile) {
    enum Kind { Fifo, Socket, Device };
    for (Kind kind : {Fifo, Socket, Device}) {
        SCOPED_TRACE(kind);
        const std::string folder =
            MakeFolder("special" + std::to_string(kind), {{"a.jpg"}, {"b.jpg"}});
        ChooseFolder(folder);
        // b.jpg turns into something else after the listing.
        const std::string b = folder + "/b.jpg";
        std::remove(b.c_str());
        std::unique_ptr<TFifo> fifo;
        int socketFd = -1;
        if (kind == Fifo) {
            fifo = std::make_unique<TFifo>(b);
            ASSERT_TRUE(fifo->Made());
        } else if (kind == Socket) {
            socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ASSERT_LT(b.size(), sizeof address.sun_path);
            std::strcpy(address.sun_path, b.c_str());
            ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        } else {
            ASSERT_EQ(symlink("/dev/zero", b.c_str()), 0);
        }
        GuidePending = false;
        Select(1);
        if (socketFd >= 0) close(socketFd);
        EXPECT_EQ(Caption(Form1->Label3), "2 / 2");
        EXPECT_EQ(Caption(Form1->Label5), "a.jpg");
        EXPECT_EQ(CurrentFileName, folder + "/a.jpg");
        EXPECT_TRUE(Shown());  // the picture before stays
        EXPECT_FALSE(GuidePending);
        EXPECT_TRUE(modal_.Boxes.empty());
    }
}

TEST_F(PictureRoad, ArrowsWrapWhateverTheRepeatBox) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    // The repeat box governs the wheel, not the arrows, so both settings must give the same wrap:
    // from 2 on to 0, and from 0 back to 2.
    for (bool repeat : {false, true}) {
        Form1->CheckBox2->SetChecked(repeat);
        Select(2);
        Form1->UpDown1->ArrowClicked(btNext);
        EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0) << repeat;
        EXPECT_EQ(Caption(Form1->Label3), "1 / 3");
        Form1->UpDown1->ArrowClicked(btPrev);
        EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 2) << repeat;
        EXPECT_EQ(Caption(Form1->Label5), "p003.jpg");
    }
}

TEST_F(PictureRoad, RightClickCases) {
    const std::string folder = MakeNumberedFolder("three", 3);
    ChooseFolder(folder);
    Form1->Show();  // the list lays its rows out once shown
    RunUntilIdle();
    Select(1);
    // Tells whether a file was read: the queued callback runs in the event pass of a load, so it
    // stays false until the handler starts one.
    bool passed = false;
    bool handled = false;

    // Below the last item: no menu, selection unchanged, no reload.
    Queue([&] { passed = true; });
    // The lowest pixel row of the list lies below the items only while three rows do not fill the
    // list's height. A result of true in handled keeps the menu from opening.
    Form1->FileListBox1ContextPopup(Form1->FileListBox1,
                                    Point(4, Form1->FileListBox1->ClientHeight() - 1), handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    // From the keyboard: no point inside the list.
    Form1->FileListBox1ContextPopup(Form1->FileListBox1, Point(-1, -1), handled);
    EXPECT_TRUE(handled);
    // On the selected item: the menu opens, nothing is read again.
    Form1->FileListBox1ContextPopup(Form1->FileListBox1, PointOnItem(1), handled);
    // handled went in as true from the call before, so the handler must set it to false itself to
    // let the menu open.
    EXPECT_FALSE(handled);
    EXPECT_FALSE(passed);
    // On another item: that one is selected and shown, then the menu opens.
    Form1->FileListBox1ContextPopup(Form1->FileListBox1, PointOnItem(2), handled);
    EXPECT_FALSE(handled);
    // The callback queued before the first call has waited until now, which shows that this was
    // the first of the four calls to load a file.
    EXPECT_TRUE(passed);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 2);
    EXPECT_EQ(CurrentFileName, folder + "/p003.jpg");
}

TEST_F(PictureRoad, WheelOverTheSliderZooms) {
    ChooseFolder(MakeFolder("one", {{"a.jpg", 640, 480}}));
    bool passed = false;
    Queue([&] { passed = true; });
    const TPoint slider = Middle(Form1->TrackBar1, Form1->Panel3);
    Wheel(-120, slider);  // toward the user: one step toward the smallest scale
    EXPECT_EQ(Form1->TrackBar1->Position(), 3);
    EXPECT_EQ(JpegScale, 3);
    EXPECT_EQ(Caption(Form1->Label1), "ｻｲｽﾞ : 80×60");
    EXPECT_FALSE(passed);  // nothing let through over the slider
    ZoomFactor = -1;       // the zoom handler would set it again
    Wheel(-120, slider);   // at 3 already: nothing changes, the handler does not run
    EXPECT_EQ(Form1->TrackBar1->Position(), 3);
    EXPECT_EQ(ZoomFactor, -1);
    Wheel(120, slider);
    EXPECT_EQ(Form1->TrackBar1->Position(), 2);
    EXPECT_EQ(ZoomFactor, 0.25);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    // The queued call runs now, while its flag is still there, not in a later test.
    QCoreApplication::processEvents();
    EXPECT_TRUE(passed);
}

TEST_F(PictureRoad, WheelElsewhereStepsFiles) {
    // With three files the step is start plus or minus one. Without repeat it stops at the ends;
    // with repeat it wraps. From no selection (-1), a turn toward the user gives 0 either way, and
    // a turn away stays at -1 or wraps to 2.
    struct Case {
        const char* name;
        int start;
        int delta;
        bool repeat;
        int expected;
    } cases[] = {
        {"Next", 0, -120, false, 1},
        {"LastStays", 2, -120, false, 2},
        {"LastRepeatsToFirst", 2, -120, true, 0},
        {"Previous", 2, 120, false, 1},
        {"FirstStays", 0, 120, false, 0},
        {"FirstRepeatsToLast", 0, 120, true, 2},
        {"NothingSelectedShowsFirst", -1, -120, false, 0},
        {"NothingSelectedAwayStays", -1, 120, false, -1},
        {"NothingSelectedAwayRepeats", -1, 120, true, 2},
    };
    ChooseFolder(MakeNumberedFolder("three", 3));
    // Outside the thumbnail view the file-name group and the picture area behave alike, so the
    // whole table runs over both.
    for (const TPoint where : {Elsewhere(), Middle(Form1->ScrollBox1, Form1)}) {
        for (const Case& c : cases) {
            Form1->CheckBox2->SetChecked(c.repeat);
            // Sets the start without loading, so no event pass happens before the wheel turn under
            // test.
            Form1->FileListBox1->SetItemIndex(c.start);
            bool passed = false;
            Queue([&] { passed = true; });
            Wheel(c.delta, where);
            EXPECT_TRUE(passed) << c.name;  // one pass before the step, also when it stays
            EXPECT_EQ(Form1->FileListBox1->ItemIndex(), c.expected) << c.name;
        }
    }
}

TEST_F(PictureRoad, WheelInTheThumbnailViewScrollsThePictureArea) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    ThumbnailMode = true;
    TControlScrollBar* bar = Form1->ScrollBox1->VertScrollBar();
    // Gives the bar room to move and a known step by hand: one wheel turn is one increment, here
    // 40.
    bar->SetRange(5000);
    bar->SetIncrement(40);
    bool passed = false;
    Queue([&] { passed = true; });
    Wheel(-120, Middle(Form1->ScrollBox1, Form1));
    EXPECT_EQ(bar->Position(), 40);
    Wheel(120, Middle(Form1->ScrollBox1, Form1));
    Wheel(120, Middle(Form1->ScrollBox1, Form1));
    EXPECT_EQ(bar->Position(), 0);  // kept within the range
    // Scrolling lets no events through, so the callback is still queued for the file step below.
    EXPECT_FALSE(passed);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    // Over the slider the thumbnail view steps files.
    Wheel(-120, Middle(Form1->TrackBar1, Form1->Panel3));
    EXPECT_TRUE(passed);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    // The slider has not moved: in this view the wheel over it does not zoom.
    EXPECT_EQ(Form1->TrackBar1->Position(), 2);
}

TEST_F(PictureRoad, WheelStepStartsFromTheSelectionLeftByThePass) {
    ChooseFolder(MakeNumberedFolder("five", 5));
    Select(0);
    // A second wheel event pending: handled inside the first one's pass.
    Queue([&] { Wheel(-120, Elsewhere()); });
    Wheel(-120, Elsewhere());
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 2);
    EXPECT_EQ(Caption(Form1->Label3), "3 / 5");
}

TEST_F(PictureRoad, WheelOnEmptyListStillLetsEventsThrough) {
    ChooseFolder(temp_.MakeFolder("empty"));
    bool passed = false;
    Queue([&] { passed = true; });
    Wheel(-120, Elsewhere());
    // The pass comes before the look at the list, so it happens even when there is no file to step
    // to.
    EXPECT_TRUE(passed);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
}

TEST_F(PictureRoad, SingleFileWheelRepeatsOnlyWithRepeat) {
    ChooseFolder(MakeNumberedFolder("one", 1));
    EXPECT_EQ(Caption(Form1->Label3), "1 / 1");
    // The only file is both first and last, so with repeat the step wraps from 0 to 0 and the
    // label stays the same.
    Form1->CheckBox2->SetChecked(true);
    bool passed = false;
    Queue([&] { passed = true; });
    Wheel(-120, Elsewhere());
    EXPECT_TRUE(passed);
    EXPECT_EQ(Caption(Form1->Label3), "1 / 1");
}

TEST_F(PictureRoad, IdleLoadsTheGuideOnceForABurst) {
    // The widths differ so that the guide's width names its file: at one eighth they give 40, 50,
    // 60, 70 and 80.
    ChooseFolder(MakeFolder("five", {{"a.jpg", 320, 240},
                                     {"b.jpg", 400, 240},
                                     {"c.jpg", 480, 240},
                                     {"d.jpg", 560, 240},
                                     {"e.jpg", 640, 240}}));
    // What one guide load raises, as the measure of the burst below.
    int changes = 0;
    // One load may raise several change events, so the first load is counted and used as the unit
    // instead of assuming one.
    Form1->Image3->Picture()->OnChange = [&](TObject*) { ++changes; };
    RunUntilIdle();
    const int oneLoad = changes;
    // With a count of zero the comparison after the burst would hold even if no guide were loaded.
    ASSERT_GT(oneLoad, 0);
    changes = 0;
    Form1->UpDown1->ArrowClicked(btNext);
    Form1->UpDown1->ArrowClicked(btNext);
    Form1->UpDown1->ArrowClicked(btNext);
    EXPECT_TRUE(GuidePending);
    // Three steps have loaded three pictures but no guide; that work is put off as long as no idle
    // moment comes.
    EXPECT_EQ(changes, 0);
    RunUntilIdle();
    EXPECT_FALSE(GuidePending);
    EXPECT_EQ(changes, oneLoad);
    auto* guide = dynamic_cast<TJPEGImage*>(Form1->Image3->Picture()->Graphic());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Scale(), jsEighth);
    EXPECT_FALSE(guide->ProgressiveDisplay());
    EXPECT_EQ(guide->Width(), 70);  // d.jpg, the file selected when the burst ended
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 3);
}

TEST_F(PictureRoad, OpenHistogramIsRedrawnAtTheIdleMoment) {
    // Must be set before the folder is chosen, because the load marks the histogram pending only
    // while it is open.
    HistogramOpen = true;
    ChooseFolder(MakeNumberedFolder("two", 2));
    EXPECT_TRUE(HistogramPending);
    RunUntilIdle();
    EXPECT_FALSE(HistogramPending);
    HistogramOpen = false;
    Select(1);
    EXPECT_FALSE(HistogramPending);
}

TEST_F(PictureRoad, ThumbnailViewRefusesMoreThan500Files) {
    ThumbnailMode = true;
    // One file above the limit. The refusal falls back to the normal view, raises the button and
    // leaves no thumbnail selected.
    ChooseFolder(MakeNumberedFolder("many", 501, 16, 16));
    EXPECT_FALSE(ThumbnailMode);
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Text, "サムネイルは、500までしか表示できません。");
    EXPECT_FALSE(Form1->SpeedButton2->Down());
    EXPECT_EQ(SelectedThumbnail, -1);
}

TEST_F(PictureRoad, IdleWithoutPictureLoadsNoGuide) {
    ChooseFolder(MakeNumberedFolder("two", 2));
    RunUntilIdle();
    // The idle moment before has used up GuidePending. Emptying the guide by hand makes any
    // further load visible, since it would put a graphic back.
    Form1->Image3->Picture()->SetGraphic(nullptr);
    bool done = false;
    // Setting done to true tells the application that there is no more idle work.
    Form1->ApplicationOnIdle(Form1, done);
    EXPECT_TRUE(done);
    EXPECT_FALSE(GuideShown());  // nothing pending since the last idle moment
}

}  // namespace
