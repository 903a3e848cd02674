/*
 * Tests a pool of worker threads that decodes JPEG files, and a stream that hands its results out
 * in order. A submitted job yields a shared task; its result is either taken by the caller, who
 * waits for it, or passed to a delivery function on the submitting thread. The tests hold workers
 * back with promises, or wait on the task's state, so that the order of events does not depend on
 * timing. Failures travel inside the result and are thrown when the caller asks.
 */
#include "platform/graphics/DecodePool.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <future>
#include <thread>

#include "platform/core/Errors.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/ScriptedModal.h"
#include "tests/support/TempFolder.h"

namespace {

// Joins the rows from top to bottom with their padding bytes included, so two bitmaps compare
// equal only if the padding agrees as well.
std::vector<unsigned char> Pixels(const TBitmap& bitmap) {
    std::vector<unsigned char> bytes;
    for (int y = 0; y < bitmap.Height(); ++y)
        bytes.insert(bytes.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.BytesPerLine());
    return bytes;
}

// The same file and options decoded by a picture on this thread, as the view does.
std::vector<unsigned char> DecodedHere(const std::string& path, const TDecodeOptions& options) {
    TJPEGImage jpeg;
    jpeg.LoadFromFile(path);
    jpeg.SetDecodeOptions(options);
    return Pixels(*jpeg.Bitmap());
}

class DecodePoolTest : public testing::Test {
protected:
    std::string Save(const std::string& name, const JpegFixture::TBytes& bytes) {
        return JpegFixture::Save(temp_.PathOf(name), bytes);
    }

    // The tag is a number of the caller's own that comes back in the result, so a result can be
    // matched to its job.
    TDecodeJob Job(const std::string& path, TDecodeOptions options = {}, std::uint64_t tag = 0) {
        TDecodeJob job;
        job.Path = path;
        job.Options = options;
        job.Tag = tag;
        return job;
    }

    TempFolder temp_;
    ScriptedModal modal_;
};

// Grey and Progressive describe the file to be made; Options describes how it is decoded. A colour
// file can thus be decoded as grey, and the other way round a grey file without that option.
struct OptionsCase {
    const char* Name;
    bool Grey;
    bool Progressive;
    TDecodeOptions Options;
};

TEST_F(DecodePoolTest, WorkerDecodeGivesThePixelsOfADecodeOnTheInterfaceThread) {
    const OptionsCase cases[] = {
        {"colour, quarter", false, false, {jf24Bit, jsQuarter, false, jpBestQuality, true, true}},
        {"grey display", false, false, {jf24Bit, jsHalf, true, jpBestQuality, true, true}},
        {"grey file", true, false, {jf24Bit, jsFullSize, false, jpBestQuality, false, false}},
        {"fast, eighth", false, false, {jf24Bit, jsEighth, false, jpBestSpeed, false, false}},
        // Shown scan by scan on the interface thread; complete at once on a worker.
        {"progressive, smoothed", false, true, {jf24Bit, jsHalf, false, jpBestQuality, true, true}},
        {"progressive, grey", false, true, {jf24Bit, jsFullSize, true, jpBestQuality, true, true}},
        {"8-bit colour", false, false, {jf8Bit, jsQuarter, false, jpBestQuality, false, true}},
    };
    TDecodePool pool(3);
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one file name. That works because Take has returned, and the comparison
        // decode is done, before the next case writes the file again.
        const std::string path = Save("p.jpg", JpegFixture::Make(301, 203, c.Grey, c.Progressive));
        std::optional<TDecodeResult> result = pool.Submit(Job(path, c.Options, 7))->Take();
        // The optional must be tested before Ok, since a cancelled task gives an empty one.
        ASSERT_TRUE(result && result->Ok());
        EXPECT_EQ(result->Tag, 7u);
        EXPECT_EQ(result->Path, path);
        EXPECT_TRUE(result->Picture->Decoded());
        EXPECT_TRUE(result->Picture->DecodeOptions() == c.Options);
        EXPECT_EQ(Pixels(*result->Picture->Bitmap()), DecodedHere(path, c.Options));
    }
}

TEST_F(DecodePoolTest, ResultIsDeliveredOnTheInterfaceThreadByAQueuedCall) {
    const std::string path = Save("a.jpg", JpegFixture::Make(64, 48));
    TDecodePool pool(2);
    std::thread::id deliveredOn;
    int width = 0;
    auto task = pool.Submit(Job(path, {jf24Bit, jsEighth}), [&](TDecodeResult& r) {
        deliveredOn = std::this_thread::get_id();
        width = r.Picture->Width();
    });
    // Taken by nobody but the delivery, which waits for the event loop.
    while (!task->Ready()) std::this_thread::yield();
    // The decode is finished, but this thread has not run its event loop yet, so the delivery is
    // still waiting and width keeps its first value.
    EXPECT_EQ(width, 0);
    QCoreApplication::processEvents();
    // 64 pixels at one eighth.
    EXPECT_EQ(width, 8);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_FALSE(task->Take());  // delivered once, to the delivery
}

TEST_F(DecodePoolTest, CancelledTaskIsNeverDeliveredNorTaken) {
    const std::string path = Save("a.jpg", JpegFixture::Make(64, 48));
    TDecodePool pool(1);
    bool delivered = false;
    auto finished = pool.Submit(Job(path), [&](TDecodeResult&) { delivered = true; });
    while (!finished->Ready()) std::this_thread::yield();
    // Cancelled at the latest useful moment: the result exists and its delivery is queued, and
    // still neither may come through.
    finished->Cancel();
    pool.Drain();
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(finished->Take());
    EXPECT_TRUE(finished->Cancelled());
}

TEST_F(DecodePoolTest, CancelledQueuedJobNeverRuns) {
    const std::string path = Save("a.jpg", JpegFixture::Make(64, 48));
    TDecodePool pool(1);
    std::promise<void> gate;
    // A shared future, because the hook that captures it must be copyable: jobs are copied, and a
    // plain future can't be.
    std::shared_future<void> open = gate.get_future().share();
    TDecodeJob blocking = Job(path);
    blocking.Adjust = [open](TJPEGImage&) { open.wait(); };
    // Atomic, as the hook that counts runs on a worker.
    std::atomic<int> secondRan{0};
    TDecodeJob second = Job(path);
    second.Adjust = [&](TJPEGImage&) { ++secondRan; };
    auto first = pool.Submit(blocking);
    auto queued = pool.Submit(second);
    // The only worker is held at the gate by the first job, or has yet to take it, so the second
    // can't have begun.
    EXPECT_FALSE(queued->Started());
    // Must come before the gate opens, or the worker could pick up the second job first.
    queued->Cancel();
    gate.set_value();
    pool.Drain();
    EXPECT_EQ(secondRan.load(), 0);
    EXPECT_FALSE(queued->Take());
    EXPECT_TRUE(first->Take());
}

TEST_F(DecodePoolTest, FailuresAreHeldUntilTheCallerRaisesThem) {
    const std::string bad = temp_.MakeFile("bad.jpg", "this is no JPEG at all");
    // This file has a sound start and a damaged last scan, so it gets past loading and fails while
    // decoding; the other two fail earlier, one on its content and one on opening.
    const std::string broken =
        Save("broken.jpg", JpegFixture::BreakLastScan(JpegFixture::Make(64, 48, false, true)));
    TDecodePool pool(2);
    auto invalid = pool.Submit(Job(bad))->Take();
    auto missing = pool.Submit(Job(temp_.PathOf("none.jpg")))->Take();
    auto failsInDecode = pool.Submit(Job(broken))->Take();
    // A failed job still gives a result; an empty optional would mean it was cancelled.
    ASSERT_TRUE(invalid && missing && failsInDecode);
    EXPECT_FALSE(invalid->Ok());
    EXPECT_THROW(invalid->RaiseError(), EInvalidGraphic);
    EXPECT_THROW(missing->RaiseError(), EInOutError);
    EXPECT_FALSE(failsInDecode->Ok());
    EXPECT_THROW(failsInDecode->RaiseError(), EInvalidGraphic);
    EXPECT_TRUE(modal_.Boxes.empty());
}

TEST_F(DecodePoolTest, ErrorOfADeliveryGoesToTheErrorBox) {
    const std::string path = Save("a.jpg", JpegFixture::Make(64, 48));
    TDecodePool pool(1);
    pool.Submit(Job(path), [](TDecodeResult&) { throw Exception("delivery failed"); });
    // No event loop is run in this test, so the check below relies on Drain carrying out the
    // waiting deliveries as well as the decodes. The exception must not escape from it.
    pool.Drain();
    ASSERT_EQ(modal_.Boxes.size(), 1u);
    EXPECT_EQ(modal_.Boxes[0].Text, "delivery failed.");
}

TEST_F(DecodePoolTest, IdentityTellsTheFileAsReadFromItsReplacement) {
    const std::string path = Save("a.jpg", JpegFixture::Make(64, 48));
    TDecodePool pool(1);
    auto result = pool.Submit(Job(path))->Take();
    ASSERT_TRUE(result && result->Identity);
    EXPECT_TRUE(result->Identity == FileIdentityOf(path));
    // Same path, other content: the identity taken at decode time must no longer match the one
    // asked for now.
    Save("a.jpg", JpegFixture::Make(80, 60));
    EXPECT_FALSE(result->Identity == FileIdentityOf(path));
    EXPECT_FALSE(FileIdentityOf(temp_.PathOf("none.jpg")));
}

TEST_F(DecodePoolTest, HooksChooseTheScaleAndMakeACopyOnTheWorker) {
    const std::string path = Save("a.jpg", JpegFixture::Make(640, 480));
    TDecodePool pool(1);
    TDecodeJob job = Job(path, {jf24Bit, jsEighth, false, jpBestSpeed, false, false});
    // Runs before the decode and goes to the next larger scale until one side reaches 256. For 640
    // x 480 the widths are 80, 160, 320, so it stops at half. Subtracting one works because the
    // scales are numbered from full size upwards to an eighth.
    job.Adjust = [](TJPEGImage& jpeg) {
        while (jpeg.Scale() != jsFullSize && jpeg.Width() < 256 && jpeg.Height() < 256)
            jpeg.SetScale(static_cast<TJPEGScale>(jpeg.Scale() - 1));
    };
    // Runs after the decode, when the picture has pixels to copy; the copy travels in the result
    // beside the picture.
    job.Finish = [](TDecodeResult& r) {
        r.Extra = std::make_unique<TBitmap>();
        r.Extra->Assign(r.Picture.get());
    };
    auto result = pool.Submit(job)->Take();
    ASSERT_TRUE(result && result->Ok());
    EXPECT_EQ(result->Picture->Scale(), jsHalf);
    ASSERT_NE(result->Extra, nullptr);
    EXPECT_EQ(result->Extra->Width(), 320);
}

TEST_F(DecodePoolTest, StreamHandsResultsOutInOrderWithABoundedWindow) {
    std::vector<TDecodeJob> jobs;
    // Declared before the pool, so it outlives the workers whose hooks refer to it.
    std::atomic<int> started{0};
    for (int i = 0; i < 6; ++i) {
        // The widths 16, 24, up to 56 differ, so the order is proved by the pictures and not by
        // the tags alone.
        TDecodeJob job =
            Job(Save("p" + std::to_string(i) + ".jpg", JpegFixture::Make(16 + 8 * i, 16)), {},
                static_cast<std::uint64_t>(i));
        job.Adjust = [&started](TJPEGImage&) { ++started; };
        jobs.push_back(job);
    }
    TDecodePool pool(4);
    TDecodeStream stream(pool, jobs, 2);
    pool.Drain();
    // Four workers are free, so it is the window of two that holds the rest back.
    EXPECT_EQ(started.load(), 2);  // no more decoded ahead than the window
    for (int i = 0; i < 6; ++i) {
        ASSERT_FALSE(stream.AtEnd());
        TDecodeResult r = stream.Next();
        EXPECT_EQ(r.Tag, static_cast<std::uint64_t>(i));
        ASSERT_TRUE(r.Ok());
        EXPECT_EQ(r.Picture->Width(), 16 + 8 * i);
        pool.Drain();
        // Taking a result makes room for one more job: after the first Next three have started,
        // after the fourth all six, and the count stays there.
        EXPECT_EQ(started.load(), std::min(6, i + 3));
    }
    EXPECT_TRUE(stream.AtEnd());
}

TEST_F(DecodePoolTest, PoolGoneWithWorkQueuedLeavesTasksCancelled) {
    const std::string path = Save("a.jpg", JpegFixture::Make(64, 48));
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    // Both tasks are held outside the inner block, since they are examined after the pool is
    // destroyed.
    std::shared_ptr<TDecodeTask> queued;
    std::shared_ptr<TDecodeTask> running;
    std::thread opener;
    {
        // Leaving this block destroys the pool while one job runs and one waits. The destructor
        // has to cancel the waiting task before it waits for the worker: the gate opens only on
        // that cancellation, so the other order would hang.
        TDecodePool pool(1);
        TDecodeJob blocking = Job(path);
        blocking.Adjust = [open](TJPEGImage&) { open.wait(); };
        running = pool.Submit(blocking, [](TDecodeResult&) { ADD_FAILURE() << "delivered"; });
        while (!running->Started()) std::this_thread::yield();
        queued = pool.Submit(Job(path));
        // The running decode may end only once the pool is going; opened
        // earlier, the one worker could take the queued job first.
        opener = std::thread([&] {
            while (!queued->Cancelled()) std::this_thread::yield();
            gate.set_value();
        });
    }
    opener.join();
    EXPECT_FALSE(queued->Take());
    // Gives a wrongly queued delivery of the running job its chance to run, which would report a
    // failure.
    QCoreApplication::processEvents();
    EXPECT_TRUE(queued->Cancelled());
}

}  // namespace
