// The road of one picture on the main window, at every zoom step (-3 to 3),
// in fit and in scroll mode, on a camera photo (the 6-megapixel nikon-d100.jpg
// of the shared test data when present, else a generated picture of the same
// size with camera-like detail). Side by side in one run:
//   BM_BareDecode        libjpeg alone: the file read as the program reads it,
//                        decoded at the step's scale with the view's options;
//   BM_RoadFirstPaint    ReadJPEGFile up to the first complete paint;
//   BM_StepDecodedAhead  a step to the next file, decoded ahead, up to its paint;
//   BM_StepNotAhead      a step to a file that was not decoded ahead;
//   BM_GuideCopy         the guide copy at the idle moment until it is drawn,
//                        with the interface thread's own share as a counter;
//   BM_RepaintOfShownPicture  a repaint of the picture once shown.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BareJpegDecode.h"
#include "browser/Unit1.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TImage.h"
#include "platform/controls/TTrackBar.h"
#include "platform/core/BinaryFile.h"
#include "platform/graphics/DecodePool.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/shell/TFileListBox.h"
#include "platform/shell/TShellTreeView.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace {

std::string PicturePath;  // the first of the two copies in the folder shown

// As TJPEGImage reads a file: its size, then one block.
std::vector<unsigned char> ReadAsTheProgramDoes(const std::string& path) {
    TBinaryFile file;
    file.Open(path);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(file.FileSize()));
    file.BlockRead(bytes.data(), bytes.size());
    return bytes;
}

int Denominator(int zoomStep) { return zoomStep <= 0 ? 1 : 1 << zoomStep; }

// libjpeg alone, with the view's options: the step's scale, B, G, R rows,
// floating-point inverse DCT, block smoothing. Returns the rows decoded. The
// buffer is kept between calls, so no call pays for clearing it.
int BareDecode(const std::vector<unsigned char>& bytes, int denominator) {
    static std::vector<unsigned char> pixels;
    return ::BareDecode(bytes, {static_cast<unsigned>(denominator), JDCT_FLOAT, true}, pixels);
}

TJPEGImage* MainPicture() { return dynamic_cast<TJPEGImage*>(Form1->Image1->Picture()->Graphic()); }

// Counts the paints of the picture area's image that show Target decoded.
class PaintWatch : public QObject {
public:
    TJPEGImage* Target = nullptr;
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && Target != nullptr && MainPicture() == Target &&
            Target->Decoded())
            ++Paints;
        return false;
    }
};

PaintWatch* Watch = nullptr;

void SetView(int zoomStep, bool scroll) {
    Form1->TrackBar1->SetPosition(zoomStep);
    Form1->CheckBox1->SetChecked(scroll);
}

// Shows the file at index through the road and waits for its first complete paint.
bool ShowFile(int index) {
    Form1->FileListBox1->SetItemIndex(index);
    Watch->Target = nullptr;  // the road's message pass may still paint the picture before
    Form1->ReadJPEGFile(Form1);
    Watch->Target = MainPicture();
    Watch->Paints = 0;
    if (MainPicture() == nullptr) return false;
    while (Watch->Paints == 0) QCoreApplication::processEvents();
    return true;
}

// The idle moment after a picture is shown: guide copy and read-ahead, awaited.
void IdleAndDrain() {
    bool done = false;
    Form1->ApplicationOnIdle(Form1, done);
    TDecodePool::Shared().Drain();
    QCoreApplication::processEvents();
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_BareDecode(benchmark::State& state) {
    const int denominator = Denominator(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(BareDecode(ReadAsTheProgramDoes(PicturePath), denominator));
}

void BM_RoadFirstPaint(benchmark::State& state) {
    SetView(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        if (!ShowFile(0)) {
            state.SkipWithError("the picture did not load");
            break;
        }
    }
}

void BM_StepDecodedAhead(benchmark::State& state) {
    SetView(static_cast<int>(state.range(0)), state.range(1) != 0);
    // With repeat on, either file is the other's next one, whichever way the step went.
    Form1->CheckBox2->SetChecked(true);
    for (auto _ : state) {
        state.PauseTiming();
        ShowFile(0);
        IdleAndDrain();
        state.ResumeTiming();
        if (!ShowFile(1) || !MainPicture()->Decoded()) {
            state.SkipWithError("the step did not load");
            break;
        }
    }
    Form1->CheckBox2->SetChecked(false);
}

void BM_StepNotAhead(benchmark::State& state) {
    SetView(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        ShowFile(0);
        state.ResumeTiming();
        if (!ShowFile(1)) {
            state.SkipWithError("the step did not load");
            break;
        }
    }
}

void BM_GuideCopy(benchmark::State& state) {
    SetView(2, false);
    double interfaceMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ShowFile(0);
        Form1->Image3->Picture()->SetGraphic(nullptr);
        state.ResumeTiming();
        const double before = ThreadCpuMs();
        IdleAndDrain();
        interfaceMs += ThreadCpuMs() - before;
        if (Form1->Image3->Picture()->Graphic() == nullptr) {
            state.SkipWithError("no guide copy");
            break;
        }
    }
    state.counters["interface_ms"] =
        benchmark::Counter(interfaceMs, benchmark::Counter::kAvgIterations);
}

// The shown picture painted again, unchanged (an uncovered window, a moved
// neighbour): the decoded pixels are kept, and so is their reduced copy.
void BM_RepaintOfShownPicture(benchmark::State& state) {
    SetView(2, false);
    if (!ShowFile(0)) {
        state.SkipWithError("the picture did not load");
        return;
    }
    for (auto _ : state) Form1->Image1->Repaint();
}

void ZoomSteps(benchmark::internal::Benchmark* b) { b->ArgNames({"zoom"})->DenseRange(-3, 3); }

void ZoomStepsAndModes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"zoom", "scroll"})->ArgsProduct({benchmark::CreateDenseRange(-3, 3, 1), {0, 1}});
}

BENCHMARK(BM_BareDecode)->Apply(ZoomSteps)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RoadFirstPaint)
    ->Apply(ZoomStepsAndModes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_StepDecodedAhead)
    ->Apply(ZoomStepsAndModes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_StepNotAhead)->Apply(ZoomStepsAndModes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuideCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepaintOfShownPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The camera photo, or a stand-in of its size and detail.
std::string PrepareFolder(TempFolder& temp) {
    const std::string folder = temp.MakeFolder("pictures");
    const std::string real = TestDataFolder() + "/nikon-d100.jpg";
    std::error_code error;
    if (std::filesystem::exists(real, error)) {
        for (const char* name : {"/a.jpg", "/b.jpg"})
            std::filesystem::copy_file(real, folder + name, error);
        if (!error) return folder;
    }
    JpegFixture::TKind kind;
    kind.Width = 3008;
    kind.Height = 2000;
    kind.Quality = 95;
    kind.Detail = 24;
    const JpegFixture::TBytes bytes = JpegFixture::Make(kind);
    JpegFixture::Save(folder + "/a.jpg", bytes);
    JpegFixture::Save(folder + "/b.jpg", bytes);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    TempFolder temp;
    ScopedEnv home("HOME", temp.MakeFolder("home"));
    ScopedEnv config("XDG_CONFIG_HOME", temp.MakeFolder("config"));
    ProgramFolder = temp.MakeFolder("program") + "/";
    const std::string folder = PrepareFolder(temp);
    PicturePath = folder + "/a.jpg";

    Application->CreateForm(Form1);
    Form1->Show();
    PaintWatch watch;
    Watch = &watch;
    Form1->Image1->Widget()->installEventFilter(&watch);
    Form1->ShellTreeView1->SetRoot(folder);
    QCoreApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Form1->Image1->Widget()->removeEventFilter(&watch);
    delete Form1;
    return 0;
}
