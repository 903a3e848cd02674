// The work of the picture road that runs on the decode workers: the guide
// copy, and the next file of the list decoded ahead so that a step to it
// shows at once.
#include <cstdint>
#include <memory>
#include <optional>

#include "browser/Unit1.h"
#include "browser/Unit1Ahead.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/graphics/DecodePool.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/shell/FolderListing.h"
#include "platform/shell/TFileListBox.h"

namespace PictureRoad {

std::optional<int> ReadAheadIndex(int shown, int count, int direction, bool repeat) {
    if (shown < 0 || count < 2) return std::nullopt;
    const int next = shown + (direction < 0 ? -1 : 1);
    if (next >= 0 && next < count) return next;
    if (!repeat) return std::nullopt;
    return next < 0 ? count - 1 : 0;
}

int StepDirection(int from, int to, int count, int direction) {
    if (from < 0 || to < 0 || from == to) return direction;
    // Wrapping over the end of the list keeps going the same way.
    if (count > 2 && from == count - 1 && to == 0) return 1;
    if (count > 2 && from == 0 && to == count - 1) return -1;
    return to > from ? 1 : -1;
}

}  // namespace PictureRoad

namespace {

// Never reset: a copy made for a window or a picture that is gone matches nothing.
std::uint64_t ShownGeneration = 0;
std::shared_ptr<TDecodeTask> GuideTask;
std::shared_ptr<TDecodeTask> AheadTask;
bool ReadAheadPending = false;
int LastShownIndex = -1;
int LastStepDirection = 1;

void CancelTask(std::shared_ptr<TDecodeTask>& task) {
    if (task) task->Cancel();
    task.reset();
}

TJPEGImage* JpegOf(TImage* image) { return dynamic_cast<TJPEGImage*>(image->Picture()->Graphic()); }

}  // namespace

void ResetDecodeAheadState() {
    CancelTask(GuideTask);
    CancelTask(AheadTask);
    ++ShownGeneration;
    ReadAheadPending = false;
    LastShownIndex = -1;
    LastStepDirection = 1;
}

TJPEGDecodeOptions TForm1::MainJpegOptions() const {
    return {jf24Bit, static_cast<TJPEGScale>(JpegScale), GrayDisplay, jpBestQuality, true, true};
}

TJPEGDecodeOptions TForm1::GuideJpegOptions() const {
    return {jf24Bit, jsEighth, false, jpBestQuality, false, false};
}

void TForm1::LoadMainPicture(const std::string& path) {
    PictureReplaced();
    std::unique_ptr<TJPEGImage> ahead = TakeReadAhead(path);
    if (ahead)
        Image1->Picture()->TakeGraphic(std::move(ahead));
    else
        Image1->Picture()->LoadFromFile(path);
    const int index = FileListBox1->ItemIndex();
    LastStepDirection =
        PictureRoad::StepDirection(LastShownIndex, index, FileListBox1->Count(), LastStepDirection);
    LastShownIndex = index;
    ReadAheadPending = true;
}

void TForm1::PictureReplaced() {
    ++ShownGeneration;
    CancelTask(GuideTask);
    ReadAheadPending = false;
}

std::unique_ptr<TJPEGImage> TForm1::TakeReadAhead(const std::string& path) {
    std::shared_ptr<TDecodeTask> task = std::move(AheadTask);
    AheadTask.reset();
    if (!task) return nullptr;
    // A job that no worker has begun is no faster than decoding here.
    if (task->Job().Path != path || !(task->Job().Options == MainJpegOptions()) ||
        !task->Started()) {
        task->Cancel();
        return nullptr;
    }
    // Waits for the rest of a decode under way, which is sooner than a new one.
    std::optional<TDecodeResult> result = task->Take();
    // A failure is left to the road, which meets it as it always does.
    if (!result || !result->Ok() || !result->Identity || result->Identity != FileIdentityOf(path))
        return nullptr;
    return std::move(result->Picture);
}

void TForm1::DropReadAhead() {
    CancelTask(AheadTask);
    ReadAheadPending = false;
}

void TForm1::ForgetStepDirection() {
    DropReadAhead();
    LastShownIndex = -1;
    LastStepDirection = 1;
}

void TForm1::StartGuideCopy(const std::string& path) {
    CancelTask(GuideTask);
    TDecodeJob job;
    job.Path = path;
    job.Options = GuideJpegOptions();
    job.Tag = ShownGeneration;
    GuideTask = TDecodePool::Shared().Submit(std::move(job), [](TDecodeResult& result) {
        if (Form1 != nullptr) Form1->GuideCopyArrived(result);
    });
}

void TForm1::GuideCopyArrived(TDecodeResult& result) {
    // Made for a picture that is no longer shown: dropped. A file that the road
    // showed empty, as no JPEG, still has its guide loaded, and its error shows.
    if (result.Tag != ShownGeneration || ThumbnailMode) return;
    GuideTask.reset();
    if (result.Ok()) {
        Image3->Picture()->TakeGraphic(std::move(result.Picture));
    } else {
        // Failed on the worker: loaded here instead, so that the failure comes as
        // it would here (at the load, the copy before kept; or in the guide's own
        // decode when it is drawn) and no copy of an earlier file stays beside it.
        Image3->Picture()->LoadFromFile(result.Path);
    }
    SetGuideJpegOptions();
}

void TForm1::StartReadAheadWhenShown() {
    if (!ReadAheadPending) return;
    TJPEGImage* shown = JpegOf(Image1);
    if (ThumbnailMode || shown == nullptr) {
        ReadAheadPending = false;
        return;
    }
    // The shown picture is decoded first; a later idle moment starts the next.
    if (shown->NeedsPreparing() && Image1->Showing()) return;
    ReadAheadPending = false;
    const std::optional<int> next = PictureRoad::ReadAheadIndex(
        FileListBox1->ItemIndex(), FileListBox1->Count(), LastStepDirection, CheckBox2->Checked());
    CancelTask(AheadTask);
    if (!next) return;
    TDecodeJob job;
    job.Path =
        FolderListing::JoinPath(FileListBox1->Directory(), FileListBox1->Items()->Strings(*next));
    job.Options = MainJpegOptions();
    job.Tag = ShownGeneration;
    AheadTask = TDecodePool::Shared().Submit(std::move(job));
}
