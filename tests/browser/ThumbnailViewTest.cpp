/*
 * Drives the form's thumbnail grid as a user would, by folder choice, button, clicks, double
 * clicks and shortcut keys, and checks what the form and the shared globals hold afterwards. The
 * tests choose a folder first, then go in with Enter or a double click and come back with Leave.
 * ThumbnailMode tells which view is on, ThumbnailsBuilt whether the tiles are ready for use, and
 * SelectedThumbnail holds the framed tile, -1 for none. The fixture's modal_ records the message
 * boxes and popup menus that open, so a test can count them and read their text.
 */
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QWidget>

#include "browser/Unit1Road.h"
#include "platform/app/TTimer.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TMenuItem.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TShortCut.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/controls/TStatusBar.h"
#include "platform/controls/TTrackBar.h"
#include "tests/browser/ThumbnailFixture.h"

namespace {

class ThumbnailView : public ThumbnailFixture {
protected:
    std::string LimitText() { return "サムネイルは、500までしか表示できません。"; }
    // Asks for the graphic and not for visibility, so a picture that is loaded but hidden still
    // counts as shown.
    bool PictureShown() { return Form1->Image1->Picture()->Graphic() != nullptr; }
    // The tile's context menu, as a right click on it raises it.
    void RightClick(MyTImage* tile) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                tile->Widget()->mapToGlobal(QPoint(10, 10)));
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack and the menu has been dealt with when RightClick ends.
        QCoreApplication::sendEvent(tile->Widget(), &event);
    }
};

TEST_F(ThumbnailView, EnteringHidesThePictureAndStopsTheSlideShow) {
    const std::string folder = MakeNumberedFolder("four", 4);
    ChooseFolder(folder);
    // Index 1 is the second file, p002.jpg. Picture, slide show button and timer are set up before
    // Enter, so that the checks after it show a change and not a starting value.
    Form1->FileListBox1->SetItemIndex(1);
    Form1->ReadJPEGFile(Form1);
    Form1->SpeedButton1->SetDown(true);
    Form1->Timer1->SetEnabled(true);
    Enter();
    EXPECT_FALSE(Form1->Image1->Visible());
    EXPECT_FALSE(PictureShown());
    EXPECT_EQ(Form1->Image3->Picture()->Graphic(), nullptr);
    EXPECT_TRUE(Area()->AutoScroll());
    EXPECT_EQ(Form1->SpeedButton2->Font()->Color(), clRed);
    // Half a row: a 160 pixel cell and a gap of 6 make a row of 166, and 166 / 2 = 83.
    EXPECT_EQ(Area()->VertScrollBar()->Increment(), 83);
    EXPECT_FALSE(Form1->SpeedButton1->Down());
    EXPECT_FALSE(Form1->SpeedButton1->Enabled());
    EXPECT_FALSE(Form1->Button2->Enabled());
    EXPECT_FALSE(Form1->Timer1->Enabled());
    // The casts give the braced list one element type; it could not be deduced from a mix of
    // TSpinEdit and TCheckBox pointers.
    for (TControl* c :
         {static_cast<TControl*>(Form1->SpinEdit1), static_cast<TControl*>(Form1->CheckBox1),
          static_cast<TControl*>(Form1->CheckBox2), static_cast<TControl*>(Form1->CheckBox3)})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_FALSE(Form1->TrackBar1->Visible());
    EXPECT_FALSE(Form1->Image2->Visible());
    for (TLabel* label : {Form1->Label1, Form1->Label2, Form1->Label4})
        EXPECT_EQ(label->Caption(), "") << label->Name();
    EXPECT_EQ(ThumbnailCount, 4);
    EXPECT_EQ(SelectedThumbnail, 1);  // the list's file is framed

    Leave();
    EXPECT_EQ(Form1->SpeedButton2->Font()->Color(), clBlack);
    EXPECT_FALSE(Area()->AutoScroll());
    EXPECT_EQ(Area()->VertScrollBar()->Increment(), 8);
    EXPECT_TRUE(Form1->SpeedButton1->Enabled());
    EXPECT_TRUE(Form1->Button2->Enabled());
    EXPECT_TRUE(Form1->CheckBox3->Enabled());
    EXPECT_TRUE(Form1->TrackBar1->Visible());
    EXPECT_TRUE(Form1->Image2->Visible());
    EXPECT_TRUE(Form1->Image1->Visible());
    EXPECT_TRUE(PictureShown());
    EXPECT_EQ(CurrentFileName, folder + "/p002.jpg");
    for (int i = 0; i < ThumbnailCount; ++i) EXPECT_FALSE(Tile(i)->Visible());
    EXPECT_TRUE(ThumbnailsBuilt);  // kept for the next entry
}

TEST_F(ThumbnailView, LimitOfFiveHundredFromEachWayIn) {
    const std::string five = MakeNumberedFolder("500", 500, 8, 8);
    const std::string fiveOne = MakeNumberedFolder("501", 501, 8, 8);

    // The button.
    ChooseFolder(fiveOne);
    ASSERT_TRUE(ClickThumbnailButton());
    EXPECT_FALSE(ThumbnailMode);
    EXPECT_FALSE(Form1->SpeedButton2->Down());
    // Asserted, not just expected, because the next line indexes the list and needs the box to be
    // there.
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Text, LimitText());
    EXPECT_TRUE(Form1->Image1->Visible());
    EXPECT_EQ(ThumbnailCount, 0);

    // A double click on the picture.
    Form1->Image1DblClick(Form1->Image1);
    EXPECT_FALSE(ThumbnailMode);
    EXPECT_FALSE(Form1->SpeedButton2->Down());
    ASSERT_EQ(modal_.Boxes.size(), 2u);
    EXPECT_EQ(modal_.Boxes[1].Text, LimitText());

    ChooseFolder(five);
    Form1->Image1DblClick(Form1->Image1);
    EXPECT_TRUE(ThumbnailMode);
    EXPECT_TRUE(Form1->SpeedButton2->Down());
    EXPECT_EQ(ThumbnailCount, 500);
    // Still two: a folder of exactly 500 is within the limit and raises no message.
    EXPECT_EQ(modal_.Boxes.size(), 2u);

    // A folder change in the thumbnail view: 501 goes back to the single view with its first file.
    ChooseFolder(fiveOne);
    EXPECT_FALSE(ThumbnailMode);
    EXPECT_FALSE(Form1->SpeedButton2->Down());
    ASSERT_EQ(modal_.Boxes.size(), 3u);
    EXPECT_EQ(modal_.Boxes[2].Text, LimitText());
    EXPECT_TRUE(PictureShown());
    EXPECT_EQ(CurrentFileName, fiveOne + "/p001.jpg");

    // And 500 through the button, then a folder change in the view to 500 again.
    ChooseFolder(five);
    Enter();
    EXPECT_EQ(ThumbnailCount, 500);
    ChooseFolder(fiveOne);
    ChooseFolder(five);
    // The change to 501 adds the fourth box and leaves the thumbnail view, so the last change to
    // 500 is made in the single view and adds none.
    EXPECT_EQ(modal_.Boxes.size(), 4u);
}

TEST_F(ThumbnailView, FolderChangeInTheViewBuildsTheNewTiles) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Enter();
    // Index 2 exists in the new folder of five too, so a frame carried over by index would show up
    // below as 2 instead of -1.
    Form1->SelectThumbnail(2);
    ChooseFolder(MakeNumberedFolder("five", 5));
    EXPECT_TRUE(ThumbnailMode);
    EXPECT_TRUE(ThumbnailsBuilt);
    EXPECT_EQ(ThumbnailCount, 5);
    EXPECT_EQ(SelectedThumbnail, -1);  // the folder change frames none
    EXPECT_FALSE(PictureShown());
}

TEST_F(ThumbnailView, TilesComeBackAsTheyWereLeft) {
    SetArea(572, 400);
    ChooseFolder(MakeNumberedFolder("twelve", 12));
    Enter();
    RunUntilIdle();
    // The 12 tiles stand three to a row, so the last row ends at 3 * 166 + 6 + 160 = 664 and an
    // area 400 high can scroll at least to 264. 200 is within that range.
    Area()->VertScrollBar()->SetPosition(200);
    // Tile 7's row (338 to 498) lies inside 200 to 600: the grid comes back where it was left.
    Leave();
    Form1->FileListBox1->SetItemIndex(7);
    Form1->ReadJPEGFile(Form1);
    Enter();
    EXPECT_EQ(SelectedThumbnail, 7);
    EXPECT_EQ(Area()->VertScrollBar()->Position(), 200);
    Leave();
    // Another file of the same folder chosen in the single view.
    Form1->FileListBox1->SetItemIndex(1);
    Form1->ReadJPEGFile(Form1);
    Enter();
    EXPECT_EQ(ThumbnailCount, 12);
    EXPECT_EQ(SelectedThumbnail, 1);
    // Row 0 lies above 200: scrolled up just enough to show it.
    EXPECT_EQ(Area()->VertScrollBar()->Position(), 0);
    // Leave hides the tiles, so entering has to make each of the twelve visible again, also those
    // scrolled out of sight.
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Tile(i)->Visible());

    // From the top, framing a file of the last row shows that row's bottom edge at the bottom.
    Leave();
    Form1->FileListBox1->SetItemIndex(11);
    Form1->ReadJPEGFile(Form1);
    Area()->VertScrollBar()->SetPosition(0);
    Enter();
    EXPECT_EQ(SelectedThumbnail, 11);
    // Row 3 starts at 3 * 166 + 6 = 504 and ends at 664. With 400 visible, 264 is the smallest
    // scroll position that shows it whole.
    EXPECT_EQ(Area()->VertScrollBar()->Position(), 3 * 166 + 6 + 160 - 400);
}

TEST_F(ThumbnailView, TileClickShowsTheFileButNotItsPicture) {
    const std::string folder = MakeNumberedFolder("three", 3);
    ChooseFolder(folder);
    Enter();
    // A click moves the list, the frame, the labels and the current file name, but loads no
    // picture. The label counts from one, so index 2 of three files reads "3 / 3".
    Form1->ThumbnailClick(Tile(2));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 2);
    EXPECT_EQ(SelectedThumbnail, 2);
    EXPECT_EQ(Form1->Label3->Caption(), "3 / 3");
    EXPECT_EQ(Form1->Label5->Caption(), "p003.jpg");
    EXPECT_EQ(CurrentFileName, folder + "/p003.jpg");
    EXPECT_FALSE(PictureShown());

    // The double click that follows shows the picture in the single view.
    Form1->ThumbnailDblClick(Tile(2));
    EXPECT_FALSE(ThumbnailMode);
    EXPECT_FALSE(Form1->SpeedButton2->Down());
    EXPECT_TRUE(PictureShown());
    EXPECT_TRUE(Form1->Image1->Visible());
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 2);
    EXPECT_DOUBLE_EQ(ViewCentreX, 0.5);
    EXPECT_DOUBLE_EQ(ViewCentreY, 0.5);
}

TEST_F(ThumbnailView, RightClickFramesTheTileBeforeItsMenu) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Enter();
    ASSERT_EQ(SelectedThumbnail, 0);
    // Set before the click, because the menu opens and is answered while the event is being
    // delivered.
    modal_.Choose(Form1->N27);  // "削除設定" from the menu that opens
    RightClick(Tile(2));
    ASSERT_EQ(modal_.Popups.size(), 1u);
    EXPECT_EQ(modal_.Popups[0], Form1->PopupMenu1);
    EXPECT_EQ(SelectedThumbnail, 2);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 2);
    // The mark on tile 2 proves the order: had the menu command run before the frame moved, tile 0
    // would carry it.
    EXPECT_TRUE(Tile(2)->DeleteMark);
    EXPECT_FALSE(Tile(0)->DeleteMark);
    EXPECT_EQ(DeleteMarkCount, 1);
}

TEST_F(ThumbnailView, CellSizesKeepTheFrame) {
    SetArea(572, 400);
    ChooseFolder(MakeNumberedFolder("twenty", 20));
    Enter();
    RunUntilIdle();
    Form1->SelectThumbnail(13);
    Form1->N14->Click();  // "小"
    EXPECT_EQ(ThumbnailCellWidth, 100);
    EXPECT_EQ(ThumbnailCellHeight, 100);
    EXPECT_TRUE(Form1->N14->Checked());
    EXPECT_FALSE(Form1->N13->Checked());
    EXPECT_EQ(SelectedThumbnail, 13);
    EXPECT_EQ(Tile(13)->Width(), 100);
    // The scroll step follows the cell size: (100 + 6) / 2 = 53.
    EXPECT_EQ(Area()->VertScrollBar()->Increment(), 53);
    // Top() is measured from the scrolled edge, so adding the scroll position gives the tile's
    // place in the whole grid. The two checks then ask that its full 100 pixels lie in the visible
    // part.
    const int rowTop = Tile(13)->Top() + Area()->VertScrollBar()->Position();
    EXPECT_GE(rowTop, Area()->VertScrollBar()->Position());
    EXPECT_LE(rowTop + 100, Area()->VertScrollBar()->Position() + Area()->ClientHeight());
    // Tile 0 went through the frame and lost it again.
    Form1->SelectThumbnail(-1);
    // Taken at cell size 100 and compared at 256: with no frame to draw, a size change must leave
    // the tile's pixels as they were.
    const TPixels tile0 = PixelsOf(0);
    Form1->N24->Click();  // "特大", nothing framed
    EXPECT_EQ(SelectedThumbnail, -1);
    EXPECT_EQ(PixelsOf(0), tile0);
    EXPECT_EQ(Tile(0)->Width(), 256);
}

// IsShortCut does more than look the key up: a match also carries out the menu item, which is how
// the width becomes 100 in the last line. The refused calls must therefore leave the cell size and
// the check mark alone.
TEST_F(ThumbnailView, SizeKeysDoNothingWithoutBuiltTiles) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    const TShortCut ctrlF1 = TextToShortCut("Ctrl+F1");
    EXPECT_FALSE(Form1->PopupMenu3->IsShortCut(ctrlF1));  // never entered
    Enter();
    Leave();
    EXPECT_FALSE(Form1->PopupMenu3->IsShortCut(ctrlF1));  // single view again
    EXPECT_TRUE(Form1->N13->Checked());
    EXPECT_EQ(ThumbnailCellWidth, 160);
    for (int i = 0; i < ThumbnailCount; ++i) EXPECT_FALSE(Tile(i)->Visible());
    Enter();
    EXPECT_TRUE(Form1->PopupMenu3->IsShortCut(ctrlF1));
    EXPECT_EQ(ThumbnailCellWidth, 100);
}

TEST_F(ThumbnailView, EmptyFolderEntersAnEmptyView) {
    // Tiles are made for three files first, so that the empty folder has old tiles to hide.
    ChooseFolder(MakeNumberedFolder("three", 3));
    Enter();
    Leave();
    ChooseFolder(temp_.MakeFolder("empty"));
    // The button is disabled for an empty folder; a double click on the picture area enters.
    Form1->Image1DblClick(Form1->Image1);
    EXPECT_TRUE(ThumbnailMode);
    for (int i = 0; i < ThumbnailCount; ++i) EXPECT_FALSE(Tile(i)->Visible());
    // With no files there is nothing to build, so the flag stays false although the view is on.
    EXPECT_FALSE(ThumbnailsBuilt);
    Leave();
    EXPECT_FALSE(PictureShown());
}

TEST_F(ThumbnailView, HistogramKeepsTheButtonDisabledButDoubleClicksSwitch) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    HistogramOpen = true;
    // Flag and button are set by hand, as no histogram is opened here. A double click does not go
    // through the button, so the disabled button blocks neither direction.
    Form1->SpeedButton2->SetEnabled(false);
    Form1->Image1DblClick(Form1->Image1);
    EXPECT_TRUE(ThumbnailMode);
    EXPECT_FALSE(Form1->SpeedButton2->Enabled());
    EXPECT_EQ(ThumbnailCount, 3);
    // No ThumbnailClick comes first here, so the double click has to choose the tile's file
    // itself; list index 1 shows that it does.
    Form1->ThumbnailDblClick(Tile(1));
    EXPECT_FALSE(ThumbnailMode);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
}

}  // namespace
