#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "browser/MyTImage.h"
#include "browser/Unit1.h"
#include "browser/Unit1Marks.h"
#include "browser/Unit1Road.h"
#include "platform/app/MessageBoxes.h"
#include "platform/controls/TProgressBar.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/shell/TFileListBox.h"
#include "platform/shell/Trash.h"

namespace DeletionMarks {

std::string ClearQuestion() { return "削除設定がすべてクリアされます。よろしいですか"; }

std::string DeleteQuestion(int count) {
    return "削除設定された画像ファイル(" + std::to_string(count) +
           ")を全て削除します。よろしいですか";
}

std::string TrashFailedText(const std::string& path) {
    return "「" + path + "」をごみ箱に移動できません。";
}

}  // namespace DeletionMarks

namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool Confirmed(const std::string& question) {
    return MessageDlg(question, mtWarning, mbOK | mbCancel) == mrOk;
}

}  // namespace

void TForm1::N27Click(TObject*) {
    MyTImage* tile = ThumbnailAt(SelectedThumbnail);
    if (tile == nullptr) return;
    tile->DeleteMark = !tile->DeleteMark;
    DeleteMarkCount += tile->DeleteMark ? 1 : -1;
    DrawThumbnailMarks(SelectedThumbnail, false);
}

void TForm1::N29Click(TObject*) {
    if (!Confirmed(DeletionMarks::ClearQuestion())) return;
    for (int i = 0; i < ThumbnailCount; ++i) {
        if (!Thumbnails[i]->DeleteMark) continue;
        Thumbnails[i]->DeleteMark = false;
        DrawThumbnailMarks(i, false);
    }
    DeleteMarkCount = 0;
}

void TForm1::N28Click(TObject*) {
    if (!Confirmed(DeletionMarks::DeleteQuestion(DeleteMarkCount))) return;
    // The tiles' own files, whatever the list holds at their positions now;
    // taken first, as a message box below lets other handlers run.
    std::vector<std::string> marked;
    for (int i = 0; i < ThumbnailCount; ++i)
        if (Thumbnails[i]->DeleteMark) marked.push_back(Thumbnails[i]->FilePath);
    ShowProgress(DeleteMarkCount);
    for (const std::string& path : marked) {
        if (!IsFile(path)) continue;
        // Into the trash only: a file that cannot go there stays where it is.
        if (!Trash::MoveToTrash(path)) ShowMessage(DeletionMarks::TrashFailedText(path));
        ProgressBar1->StepIt();
    }
    ProgressBar1->Hide();
    FileListBox1->Update();
    SetThumbnailsBuilt(false);
    FileListBox1->SetItemIndex(0);
    if (FileListBox1->Count() > PictureRoad::MaxThumbnails) {
        // Files were added meanwhile: refused as every other way into the grid refuses them.
        SetThumbnailMode(false);
        ShowMessage(PictureRoad::ThumbnailLimitText());
        SpeedButton2->SetDown(false);
        SpeedButton2Click(this);
        return;
    }
    BuildThumbnails();
}
