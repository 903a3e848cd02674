#include <gtest/gtest.h>

#include <functional>

#include "browser/Unit1Road.h"
#include "browser/Unit1Thumbnails.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TProgressBar.h"
#include "platform/core/Errors.h"
#include "platform/shell/TFileListBox.h"
#include "tests/browser/ThumbnailFixture.h"

namespace {

using ThumbnailGrid::PlanTile;

// ---------------------------------------------------------------------------
// Tile sizes: scale chosen from the header, larger side fitted to 256.

struct TileCase {
    const char* name;
    int width, height;
    TJPEGScale scale;
    int fittedWidth, fittedHeight;
};

class TileSizes : public testing::TestWithParam<TileCase> {
protected:
    TempFolder temp_;
};

TEST_P(TileSizes, ScaleAndFittedPicture) {
    const TileCase& c = GetParam();
    const ThumbnailGrid::TTilePlan plan = PlanTile(c.width, c.height);
    EXPECT_EQ(plan.Scale, c.scale);
    EXPECT_EQ(plan.FittedWidth, c.fittedWidth);
    EXPECT_EQ(plan.FittedHeight, c.fittedHeight);

    // The tile's picture made from a real file of that size has the fitted size.
    const std::string path = temp_.PathOf("p.jpg");
    JpegFixture::Save(path, JpegFixture::Make(c.width, c.height));
    const auto picture = ThumbnailGrid::MakeTilePicture(path);
    EXPECT_EQ(picture->Width(), c.fittedWidth);
    EXPECT_EQ(picture->Height(), c.fittedHeight);
}

INSTANTIATE_TEST_SUITE_P(Grid, TileSizes,
                         testing::Values(TileCase{"Wide2048", 2048, 1536, jsEighth, 256, 192},
                                         TileCase{"Tall2048", 1536, 2048, jsEighth, 192, 256},
                                         TileCase{"Quarter1600", 1600, 1200, jsQuarter, 256, 192},
                                         TileCase{"Half640", 640, 480, jsHalf, 256, 192},
                                         TileCase{"FullSizeEnlarged200", 200, 150, jsFullSize, 256,
                                                  192},
                                         TileCase{"Truncated257", 257, 100, jsFullSize, 256, 99},
                                         TileCase{"Narrow100x3000", 100, 3000, jsEighth, 8, 256},
                                         TileCase{"Square300", 300, 300, jsFullSize, 256, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TilePicture, StretchesTheDecodedPicture) {
    // A solid colour survives the decode and the stretch: the picture is the
    // file's, not an empty bitmap of the right size.
    TempFolder temp;
    JpegFixture::TKind kind;
    kind.Width = 640;
    kind.Height = 480;
    kind.Solid = JpegFixture::TRgb{200, 40, 90};
    const std::string path = JpegFixture::Save(temp.PathOf("solid.jpg"), JpegFixture::Make(kind));
    const auto picture = ThumbnailGrid::MakeTilePicture(path);
    const TColor c = picture->PixelColor(128, 96);
    EXPECT_NEAR(GetRValue(c), 200, 4);
    EXPECT_NEAR(GetGValue(c), 40, 4);
    EXPECT_NEAR(GetBValue(c), 90, 4);
}

TEST(TilePicture, BadFilesRaise) {
    TempFolder temp;
    EXPECT_THROW(ThumbnailGrid::MakeTilePicture(temp.PathOf("missing.jpg")), EInOutError);
    EXPECT_THROW(ThumbnailGrid::MakeTilePicture(temp.MakeFile("text.jpg", "not a picture")),
                 EInvalidGraphic);
    EXPECT_THROW(ThumbnailGrid::MakeTilePicture(temp.MakeFile("empty.jpg", "")), EInvalidGraphic);
}

// ---------------------------------------------------------------------------
// Arrangement.

struct ColumnCase {
    int clientWidth, cell;
    int columns, margin;  // columns after the at-least-one rule
};

TEST(GridColumns, CountAndCentringMargin) {
    for (const ColumnCase& c : {ColumnCase{572, 160, 3, 37}, ColumnCase{572, 100, 5, 21},
                                ColumnCase{572, 256, 2, 24}, ColumnCase{100, 160, 1, -33}}) {
        int columns = ThumbnailGrid::ColumnCount(c.clientWidth, c.cell, ThumbnailGap);
        if (columns == 0) columns = 1;
        EXPECT_EQ(columns, c.columns) << c.clientWidth << " / " << c.cell;
        EXPECT_EQ(ThumbnailGrid::GridMargin(c.clientWidth, columns, c.cell, ThumbnailGap), c.margin)
            << c.clientWidth << " / " << c.cell;
    }
}

class ThumbnailGridTest : public ThumbnailFixture {};

TEST_F(ThumbnailGridTest, TilesFillRowsInListOrder) {
    SetArea(572, 600);
    ChooseFolder(MakeNumberedFolder("five", 5));
    Enter();
    ASSERT_EQ(ThumbnailCount, 5);
    EXPECT_EQ(ThumbnailColumns, 3);
    const int lefts[] = {37, 203, 369, 37, 203};
    const int tops[] = {6, 6, 6, 172, 172};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Tile(i)->Left(), lefts[i]) << i;
        EXPECT_EQ(Tile(i)->Top(), tops[i]) << i;
        EXPECT_EQ(Tile(i)->Width(), 160);
        EXPECT_EQ(Tile(i)->Height(), 160);
        EXPECT_TRUE(Tile(i)->Visible());
        EXPECT_EQ(Tile(i)->FileIndex, i);
        EXPECT_EQ(Tile(i)->FilePath, Form1->FileListBox1->Directory() + "/" +
                                         Form1->FileListBox1->Items()->Strings(i));
        EXPECT_EQ(Tile(i)->Picture()->Width(), 256);
        EXPECT_EQ(Tile(i)->Picture()->Height(), 192);
    }
}

// ---------------------------------------------------------------------------
// Selection and its scrolling: cells of 160, client height 400, 3 columns.

TEST_F(ThumbnailGridTest, SelectionScrollsItsRowIntoView) {
    struct Case {
        int files;
        int select;
        int expected;
    };
    for (const Case& c : {Case{12, 7, 104}, Case{8, 7, 98}}) {
        SCOPED_TRACE(c.files);
        if (ThumbnailMode) Leave();
        SetArea(572, 400);
        ChooseFolder(MakeNumberedFolder("n" + std::to_string(c.files), c.files));
        Enter();
        RunUntilIdle();  // the vertical bar comes, and the grid is laid out for it
        ASSERT_EQ(ThumbnailColumns, 3);
        EXPECT_EQ(Area()->VertScrollBar()->Position(), 0);
        Form1->SelectThumbnail(c.select);
        EXPECT_EQ(SelectedThumbnail, c.select);
        EXPECT_EQ(Area()->VertScrollBar()->Position(), c.expected);
        Form1->SelectThumbnail(0);
        EXPECT_EQ(Area()->VertScrollBar()->Position(), 0);
    }
}

TEST_F(ThumbnailGridTest, IndexNamingNoTileFramesNothing) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Enter();
    const TPixels plain = PixelsOf(2);
    Form1->SelectThumbnail(2);
    EXPECT_NE(PixelsOf(2), plain);
    for (int index : {-1, 3, 500}) {
        Form1->SelectThumbnail(index);
        EXPECT_EQ(SelectedThumbnail, -1);
        EXPECT_EQ(PixelsOf(2), plain);
    }
}

// ---------------------------------------------------------------------------
// Marks: exclusive-or figures drawn twice leave every pixel as it was.

TEST_F(ThumbnailGridTest, FrameIsTwelvePixelsOfTealAlongTheEdges) {
    ChooseFolder(MakeNumberedFolder("one", 1));
    Enter();
    Form1->SelectThumbnail(-1);
    auto* bitmap = dynamic_cast<TBitmap*>(Tile(0)->Picture()->Graphic());
    ASSERT_NE(bitmap, nullptr);
    const TColor inside = bitmap->PixelColor(5, 96), beyond = bitmap->PixelColor(6, 96);
    const TColor corner = bitmap->PixelColor(0, 0), middle = bitmap->PixelColor(128, 96);
    Form1->SelectThumbnail(0);
    bitmap = dynamic_cast<TBitmap*>(Tile(0)->Picture()->Graphic());
    EXPECT_EQ(bitmap->PixelColor(5, 96), inside ^ clTeal);
    EXPECT_EQ(bitmap->PixelColor(6, 96), beyond);
    EXPECT_EQ(bitmap->PixelColor(0, 0), corner ^ clTeal);
    EXPECT_EQ(bitmap->PixelColor(128, 96), middle);
}

TEST_F(ThumbnailGridTest, FiguresDrawnTwiceRestoreEveryPixel) {
    ChooseFolder(MakeNumberedFolder("two", 2));
    Enter();
    Form1->SelectThumbnail(-1);
    const TPixels plain = PixelsOf(1);

    Form1->SelectThumbnail(1);
    const TPixels framed = PixelsOf(1);
    EXPECT_NE(framed, plain);
    Form1->SelectThumbnail(1);  // framing the framed tile again: still one frame
    EXPECT_EQ(PixelsOf(1), framed);

    Form1->N27Click(Form1->N27);  // the cross over the frame
    EXPECT_TRUE(Tile(1)->CrossDrawn);
    EXPECT_NE(PixelsOf(1), framed);
    Form1->N27Click(Form1->N27);
    EXPECT_FALSE(Tile(1)->CrossDrawn);
    EXPECT_EQ(PixelsOf(1), framed);
    EXPECT_EQ(DeleteMarkCount, 0);

    Form1->SelectThumbnail(0);  // the frame moves away
    EXPECT_EQ(PixelsOf(1), plain);
}

TEST_F(ThumbnailGridTest, FrameErasedAtItsOwnSizeAfterMarksOfAnotherShape) {
    ChooseFolder(MakeFolder("shapes", {{"a.jpg", 64, 48}, {"b.jpg", 64, 48}, {"c.jpg", 48, 64}}));
    Enter();
    Form1->SelectThumbnail(-1);
    const std::vector<TPixels> plain = AllPixels();

    Form1->SelectThumbnail(2);  // the tall tile c is marked
    Form1->N27Click(Form1->N27);
    Form1->SelectThumbnail(0);  // tile a framed
    modal_.Answer(mrOk);
    Form1->N29Click(Form1->N29);  // clears c's cross: the work bitmap takes c's shape
    EXPECT_EQ(PixelsOf(2), plain[2]);
    Form1->SelectThumbnail(1);  // the frame moves from a to b
    EXPECT_EQ(PixelsOf(0), plain[0]);
    EXPECT_NE(PixelsOf(1), plain[1]);
}

// ---------------------------------------------------------------------------
// The build.

TEST_F(ThumbnailGridTest, BuildShowsTheFirstFileAndFramesNothing) {
    const std::string folder = MakeNumberedFolder("four", 4);
    ChooseFolder(folder);
    Form1->FileListBox1->SetItemIndex(2);
    Form1->BuildThumbnails();
    EXPECT_TRUE(ThumbnailsBuilt);
    EXPECT_EQ(ThumbnailCount, 4);
    EXPECT_EQ(SelectedThumbnail, -1);
    EXPECT_EQ(DeleteMarkCount, 0);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 2);
    EXPECT_EQ(CurrentFileName, folder + "/p003.jpg");
    EXPECT_FALSE(Form1->ProgressBar1->Visible());
    EXPECT_EQ(Form1->ProgressBar1->Position(), 4);
    EXPECT_TRUE(Form1->Enabled());
}

TEST_F(ThumbnailGridTest, EachTileLetsEventsThroughWithTheWindowDisabled) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    // Seen from handlers let through during the build: the main window is
    // disabled and the progress bar shows how far the build has come.
    std::vector<int> progress;
    std::vector<bool> enabled;
    bool building = true;
    // Queued again at each pass, so it runs once per pass of pending events.
    std::function<void()> watch = [&] {
        if (!building) return;
        if (Form1->ProgressBar1->Visible()) {
            progress.push_back(Form1->ProgressBar1->Position());
            enabled.push_back(Form1->Enabled());
        }
        Queue(watch);
    };
    Queue(watch);
    Form1->BuildThumbnails();
    building = false;
    RunUntilIdle();
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    for (bool e : enabled) EXPECT_FALSE(e);
    EXPECT_TRUE(Form1->Enabled());
}

TEST_F(ThumbnailGridTest, EmptyListBuildsNoTiles) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Form1->BuildThumbnails();
    ASSERT_EQ(ThumbnailCount, 3);
    ChooseFolder(temp_.MakeFolder("empty"));
    Form1->BuildThumbnails();
    EXPECT_EQ(ThumbnailCount, 0);
    EXPECT_TRUE(ThumbnailsBuilt);
    EXPECT_EQ(Form1->ThumbnailAt(0), nullptr);
}

// A bad file in the middle ends the build there with its error; the tiles
// made so far go, so the grid state stays whole.
TEST_F(ThumbnailGridTest, BadFileEndsTheBuildAtThatFile) {
    for (auto decoding :
         {ThumbnailGrid::TDecoding::InterfaceThread, ThumbnailGrid::TDecoding::Workers}) {
        SCOPED_TRACE(static_cast<int>(decoding));
        ThumbnailGrid::TileDecoding = decoding;
        if (ThumbnailMode) Leave();
        ChooseFolder(MakeNumberedFolder("good" + std::to_string(static_cast<int>(decoding)), 3));
        Enter();
        ASSERT_EQ(ThumbnailCount, 3);
        Leave();

        const std::string folder =
            MakeNumberedFolder("bad" + std::to_string(static_cast<int>(decoding)), 5);
        JpegFixture::Save(folder + "/p003.jpg", {'n', 'o', 't', ' ', 'J', 'P', 'E', 'G'});
        ChooseFolder(folder);
        modal_.Boxes.clear();
        Form1->SpeedButton2->SetDown(true);
        EXPECT_FALSE(Application->Dispatch([] { Form1->SpeedButton2Click(Form1->SpeedButton2); }));
        ASSERT_EQ(modal_.Boxes.size(), 1u);
        EXPECT_EQ(modal_.Boxes[0].Icon, biError);
        // Reached after two tiles, not before.
        EXPECT_EQ(Form1->ProgressBar1->Position(), 2);
        EXPECT_FALSE(Form1->ProgressBar1->Visible());
        EXPECT_EQ(ThumbnailCount, 0);
        EXPECT_EQ(SelectedThumbnail, -1);
        EXPECT_FALSE(ThumbnailsBuilt);
        EXPECT_TRUE(Form1->Enabled());
        // The view was entered and stays so; the button leaves it.
        EXPECT_TRUE(ThumbnailMode);
        EXPECT_TRUE(Form1->SpeedButton2->Down());
    }
}

// A build overtaken by one that a handler let through starts (the tree
// re-rooted by another window) stops there and leaves the newer tiles alone.
TEST_F(ThumbnailGridTest, OvertakenBuildLeavesTheNewTiles) {
    const std::string first = MakeNumberedFolder("first", 6);
    const std::string second = MakeFolder("second", {{"x.jpg"}, {"y.jpg"}, {"z.jpg"}});
    ChooseFolder(first);
    bool switched = false;
    std::function<void()> watch = [&] {
        if (switched) return;
        if (Form1->ProgressBar1->Visible() && Form1->ProgressBar1->Position() == 2) {
            switched = true;
            ChooseFolder(second);
            return;
        }
        Queue(watch);
    };
    Queue(watch);
    Enter();
    ASSERT_TRUE(switched);
    EXPECT_TRUE(ThumbnailsBuilt);
    ASSERT_EQ(ThumbnailCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tile(i)->FilePath.substr(0, second.size()), second);
        EXPECT_TRUE(Tile(i)->Visible());
    }
    EXPECT_EQ(Form1->ThumbnailAt(3), nullptr);
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_FALSE(Form1->ProgressBar1->Visible());
    EXPECT_EQ(CurrentFileName, second + "/x.jpg");
}

// The old tiles go before the bar is placed: in a grid scrolled down the bar
// stands in the middle of the view throughout, not where the old rows were.
TEST_F(ThumbnailGridTest, ProgressBarCentredAfterAScrolledGrid) {
    SetArea(572, 400);
    ChooseFolder(MakeNumberedFolder("many", 30));
    Enter();
    RunUntilIdle();
    Form1->SelectThumbnail(29);
    ASSERT_GT(Area()->VertScrollBar()->Position(), 0);
    std::vector<int> tops;
    bool building = true;
    std::function<void()> watch = [&] {
        if (!building) return;
        if (Form1->ProgressBar1->Visible()) tops.push_back(Form1->ProgressBar1->Top());
        Queue(watch);
    };
    Queue(watch);
    ChooseFolder(MakeNumberedFolder("other", 5));  // in the view: built at once
    building = false;
    const int middle = (Area()->ClientHeight() - Form1->ProgressBar1->Height()) / 2;
    EXPECT_EQ(tops, std::vector<int>(5, middle));
}

// A build whose list or view goes from under it without a newer build (the
// tree re-rooted to an empty folder or one over the limit, the view left)
// stops: its tiles never stand for the folder shown now.
TEST_F(ThumbnailGridTest, BuildWhoseListIsGoneStops) {
    const std::string empty = temp_.MakeFolder("empty");
    const std::string over = MakeNumberedFolder("over", 501, 8, 8);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool viewAfter;
        int atTile;  // made before the change; -1: in the pass before the first
    };
    const Case cases[] = {
        {"EmptyFolder", [&] { ChooseFolder(empty); }, true, 2},
        {"OverTheLimit", [&] { ChooseFolder(over); }, false, 2},
        {"ViewLeft", [&] { Leave(); }, false, 2},
        // The button's second click of a quick double click.
        {"ViewLeftAtOnce", [&] { Leave(); }, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (ThumbnailMode) Leave();
        ChooseFolder(MakeNumberedFolder(std::string("first") + c.name, 6));
        bool changed = false;
        std::function<void()> watch = [&] {
            if (changed) return;
            if (c.atTile < 0 ||
                (Form1->ProgressBar1->Visible() && Form1->ProgressBar1->Position() == c.atTile)) {
                changed = true;
                c.change();
                return;
            }
            Queue(watch);
        };
        Queue(watch);
        Form1->SpeedButton2->SetDown(true);
        ASSERT_TRUE(Application->Dispatch([] { Form1->SpeedButton2Click(Form1->SpeedButton2); }));
        ASSERT_TRUE(changed);
        EXPECT_EQ(ThumbnailMode, c.viewAfter);
        EXPECT_FALSE(ThumbnailsBuilt);
        EXPECT_EQ(ThumbnailCount, 0);
        EXPECT_FALSE(Form1->ProgressBar1->Visible());
        EXPECT_TRUE(Form1->Enabled());
        for (int i = 0; i < ThumbnailCount; ++i) EXPECT_FALSE(Tile(i)->Visible()) << i;
        if (!c.viewAfter) {
            EXPECT_TRUE(Form1->Image1->Visible());
        }
    }
}

// The workers' tiles are the one-thread tiles, pixel for pixel, in list order.
TEST_F(ThumbnailGridTest, WorkersMakeTheSameTilesAsOneThread) {
    ChooseFolder(MakeFolder("mixed", {{"a.jpg", 640, 480},
                                      {"b.jpg", 200, 150},
                                      {"c.jpg", 1536, 2048},
                                      {"d.jpg", 257, 100},
                                      {"e.jpg", 64, 48},
                                      {"f.jpg", 1600, 1200}}));
    ThumbnailGrid::TileDecoding = ThumbnailGrid::TDecoding::InterfaceThread;
    Form1->BuildThumbnails();
    const std::vector<TPixels> oneThread = AllPixels();
    ThumbnailGrid::TileDecoding = ThumbnailGrid::TDecoding::Workers;
    Form1->BuildThumbnails();
    ASSERT_EQ(ThumbnailCount, 6);
    EXPECT_TRUE(AllPixels() == oneThread);
}

}  // namespace

// A re-read of the list in the pass before the first tile that grows it past
// the limit makes no tile beyond the table.
TEST_F(ThumbnailGridTest, ListGrownPastTheLimitInThePassMakesNoTiles) {
    const std::string folder = MakeNumberedFolder("growing", 6, 8, 8);
    ChooseFolder(folder);
    const JpegFixture::TBytes bytes = JpegFixture::Make(8, 8);
    bool grown = false;
    Queue([&] {
        for (int i = 0; i < 500; ++i)
            JpegFixture::Save(folder + "/added" + std::to_string(i) + ".jpg", bytes);
        Form1->FileListBox1->Update();
        grown = true;
    });
    Enter();
    ASSERT_TRUE(grown);
    EXPECT_LE(ThumbnailCount, PictureRoad::MaxThumbnails);
    EXPECT_FALSE(ThumbnailsBuilt && Form1->FileListBox1->Count() > PictureRoad::MaxThumbnails);
    EXPECT_TRUE(Form1->Enabled());
}
