/*
 * Marks tiles of the thumbnail grid for deletion, clears the marks or moves the marked files to
 * the trash, then compares tiles, file list, message boxes and folders with what is expected. A
 * typical test chooses a folder, enters the grid, marks tiles and calls N28Click to delete or
 * N29Click to clear, both of which ask first. The answer has to be set on modal_ before the click,
 * because the box opens within it. A confirmed deletion ends with the folder listed again and new,
 * unmarked tiles, so tile numbers from before it no longer hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "browser/Unit1Marks.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TProgressBar.h"
#include "platform/shell/TFileListBox.h"
#include "tests/browser/ThumbnailFixture.h"

namespace fs = std::filesystem;

namespace {

class DeletionMarks : public ThumbnailFixture {
protected:
    // N27Click acts on the selected tile and toggles its mark, so calling this for a tile already
    // marked clears the mark and fails the assertion. A failed assertion leaves only this helper;
    // the calling test runs on.
    void Mark(int tile) {
        Form1->SelectThumbnail(tile);
        Form1->N27Click(Form1->N27);
        ASSERT_TRUE(Tile(tile)->DeleteMark);
    }
    std::set<std::string> FilesIn(const std::string& folder) {
        std::set<std::string> names;
        // With an error code the iterator does not throw on a folder it cannot open but starts at
        // its end, so a trash not yet made reads as an empty set.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::string TrashFiles() { return temp_.PathOf("data/Trash/files"); }
};

TEST_F(DeletionMarks, Texts) {
    // The leading :: is needed: inside a test the plain name means the fixture class, not the
    // namespace with the texts.
    EXPECT_EQ(::DeletionMarks::ClearQuestion(), "削除設定がすべてクリアされます。よろしいですか");
    EXPECT_EQ(::DeletionMarks::DeleteQuestion(3),
              "削除設定された画像ファイル(3)を全て削除します。よろしいですか");
}

TEST_F(DeletionMarks, MarkTwiceLeavesTheTileAsItWas) {
    ChooseFolder(MakeNumberedFolder("three", 3));
    Enter();
    Form1->SelectThumbnail(1);
    // Taken with the tile already selected, because Mark selects it too: the selection frame is
    // then in both pictures and only the cross can make them differ.
    const TPixels framed = PixelsOf(1);
    Mark(1);
    EXPECT_EQ(DeleteMarkCount, 1);
    EXPECT_TRUE(Tile(1)->CrossDrawn);
    EXPECT_NE(PixelsOf(1), framed);
    Form1->N27Click(Form1->N27);
    EXPECT_FALSE(Tile(1)->DeleteMark);
    EXPECT_FALSE(Tile(1)->CrossDrawn);
    EXPECT_EQ(DeleteMarkCount, 0);
    EXPECT_EQ(PixelsOf(1), framed);
}

TEST_F(DeletionMarks, MarksSurviveLeavingAndEnteringButNotAFolderChange) {
    const std::string folder = MakeNumberedFolder("four", 4);
    ChooseFolder(folder);
    Enter();
    Mark(1);
    Mark(3);
    // The selection is removed before each of the two sets of pictures is taken, so that a
    // selection frame cannot make them differ.
    Form1->SelectThumbnail(-1);
    const std::vector<TPixels> marked = AllPixels();
    Leave();
    Enter();
    Form1->SelectThumbnail(-1);
    EXPECT_TRUE(AllPixels() == marked);
    EXPECT_TRUE(Tile(1)->DeleteMark && Tile(3)->DeleteMark);
    EXPECT_EQ(DeleteMarkCount, 2);
    modal_.Answer(mrCancel);
    Form1->N28Click(Form1->N28);
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Text, ::DeletionMarks::DeleteQuestion(2));

    Leave();
    ChooseFolder(MakeNumberedFolder("other", 2));
    ChooseFolder(folder);
    Enter();
    EXPECT_EQ(DeleteMarkCount, 0);
    for (int i = 0; i < ThumbnailCount; ++i) EXPECT_FALSE(Tile(i)->DeleteMark);
}

TEST_F(DeletionMarks, CancelOnEitherQuestionKeepsEverything) {
    const std::string folder = MakeNumberedFolder("three", 3);
    ChooseFolder(folder);
    Enter();
    Mark(0);
    Mark(2);
    modal_.Answer(mrCancel);
    Form1->N29Click(Form1->N29);
    modal_.Answer(mrCancel);
    Form1->N28Click(Form1->N28);
    ASSERT_EQ(modal_.Boxes.size(), 2u);
    EXPECT_EQ(modal_.Boxes[0].Text, ::DeletionMarks::ClearQuestion());
    EXPECT_EQ(modal_.Boxes[0].Caption, "警告");
    EXPECT_EQ(modal_.Boxes[0].Icon, biWarning);
    EXPECT_EQ(modal_.Boxes[0].Buttons, (std::vector<std::string>{"OK", "キャンセル"}));
    EXPECT_EQ(DeleteMarkCount, 2);
    EXPECT_TRUE(Tile(0)->DeleteMark && Tile(2)->DeleteMark);
    EXPECT_EQ(FilesIn(folder).size(), 3u);
    EXPECT_FALSE(fs::exists(TrashFiles()));

    modal_.Answer(mrOk);
    Form1->N29Click(Form1->N29);
    EXPECT_EQ(DeleteMarkCount, 0);
    EXPECT_FALSE(Tile(0)->CrossDrawn || Tile(2)->CrossDrawn);
}

TEST_F(DeletionMarks, DeletedFilesGoToTheTrash) {
    const std::string folder = MakeNumberedFolder("five", 5);
    ChooseFolder(folder);
    Enter();
    Mark(0);
    Mark(2);
    Mark(4);
    modal_.Answer(mrOk);
    Form1->N28Click(Form1->N28);
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Text, ::DeletionMarks::DeleteQuestion(3));

    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"p002.jpg", "p004.jpg"}));
    // In the trash, restorable: none was deleted outright.
    EXPECT_EQ(FilesIn(TrashFiles()), (std::set<std::string>{"p001.jpg", "p003.jpg", "p005.jpg"}));
    EXPECT_TRUE(fs::exists(temp_.PathOf("data/Trash/info/p003.jpg.trashinfo")));

    EXPECT_EQ(Form1->FileListBox1->Count(), 2);
    EXPECT_TRUE(ThumbnailsBuilt);
    EXPECT_EQ(ThumbnailCount, 2);
    EXPECT_EQ(DeleteMarkCount, 0);
    EXPECT_EQ(SelectedThumbnail, -1);
    for (int i = 0; i < ThumbnailCount; ++i) {
        EXPECT_FALSE(Tile(i)->DeleteMark);
        EXPECT_TRUE(Tile(i)->Visible());
    }
    EXPECT_EQ(Tile(0)->FilePath, folder + "/p002.jpg");
    // The file at the head of the list is gone, so the first one left, p002.jpg, becomes the
    // current file, although no tile is selected.
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    EXPECT_EQ(CurrentFileName, folder + "/p002.jpg");
    EXPECT_EQ(Form1->Label5->Caption(), "p002.jpg");
    EXPECT_FALSE(Form1->ProgressBar1->Visible());
}

TEST_F(DeletionMarks, DeletingEveryFileLeavesAnEmptyGrid) {
    const std::string folder = MakeNumberedFolder("two", 2);
    ChooseFolder(folder);
    Enter();
    Mark(0);
    Mark(1);
    modal_.Answer(mrOk);
    Form1->N28Click(Form1->N28);
    EXPECT_TRUE(FilesIn(folder).empty());
    EXPECT_EQ(Form1->FileListBox1->Count(), 0);
    // An empty grid still counts as built; ThumbnailsBuilt says nothing about the number of tiles.
    EXPECT_TRUE(ThumbnailsBuilt);
    EXPECT_EQ(ThumbnailCount, 0);
}

// The tiles stand for their own files: a refreshed list whose positions moved
// changes nothing about which files go.
TEST_F(DeletionMarks, RefreshedListDoesNotChangeWhichFilesGo) {
    const std::string folder = MakeFolder("abc", {{"b.jpg"}, {"d.jpg"}, {"f.jpg"}});
    ChooseFolder(folder);
    Enter();
    Mark(0);  // b.jpg
    Mark(2);  // f.jpg
    // The new file sorts first, so the list becomes a, b, d, f while the tiles still stand for b,
    // d, f. Taking the marked positions 0 and 2 as list indices would delete a.jpg and d.jpg, the
    // two that must stay.
    JpegFixture::Save(folder + "/a.jpg", JpegFixture::Make(64, 48));
    Form1->Refresh1Click(Form1->Refresh1);
    ASSERT_EQ(Form1->FileListBox1->Items()->Strings(0), "a.jpg");
    EXPECT_EQ(ThumbnailCount, 3);  // the tiles stay as they were
    modal_.Answer(mrOk);
    Form1->N28Click(Form1->N28);
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"a.jpg", "d.jpg"}));
    EXPECT_EQ(FilesIn(TrashFiles()), (std::set<std::string>{"b.jpg", "f.jpg"}));
    EXPECT_EQ(ThumbnailCount, 2);
}

TEST_F(DeletionMarks, VanishedFileIsSkipped) {
    const std::string folder = MakeNumberedFolder("three", 3);
    ChooseFolder(folder);
    Enter();
    Mark(0);
    Mark(1);
    fs::remove(folder + "/p001.jpg");
    modal_.Answer(mrOk);
    Form1->N28Click(Form1->N28);
    EXPECT_EQ(FilesIn(TrashFiles()), (std::set<std::string>{"p002.jpg"}));
    // Two files were marked but only one was moved, and the bar ends at 1. The missing file brings
    // no failure box, so the question is the only box.
    EXPECT_EQ(Form1->ProgressBar1->Position(), 1);
    EXPECT_EQ(modal_.Boxes.size(), 1u);
}

// A file the trash cannot take is named in a box and stays; the others go on.
TEST_F(DeletionMarks, FileThatCannotGoToTheTrashIsReported) {
    temp_.MakeFile("data/Trash", "not a folder");  // no trash can be made here
    const std::string folder = MakeNumberedFolder("three", 3);
    ChooseFolder(folder);
    Enter();
    Mark(0);
    Mark(2);
    modal_.Answer(mrOk);
    Form1->N28Click(Form1->N28);
    // One question and two failures make three boxes: the first failure does not end the run.
    ASSERT_EQ(modal_.Boxes.size(), 3u);
    EXPECT_EQ(modal_.Boxes[1].Text, ::DeletionMarks::TrashFailedText(folder + "/p001.jpg"));
    EXPECT_EQ(modal_.Boxes[2].Text, ::DeletionMarks::TrashFailedText(folder + "/p003.jpg"));
    EXPECT_EQ(FilesIn(folder).size(), 3u);
    // Listed again, with new, unmarked tiles.
    EXPECT_EQ(ThumbnailCount, 3);
    // The marks are lost even though the files stayed, so another attempt has to mark them again.
    EXPECT_EQ(DeleteMarkCount, 0);
}

}  // namespace
