// The thumbnail build of a folder of 500 six-megapixel files, in one run:
// with the pictures decoded on the decode pool's workers, with the decoding
// on the interface thread, and beside both the bare libjpeg decode of the
// same files at the same scale and options, spread over as many threads as
// the pool has. The files are copies of the shared NIKON D100 picture (3008 ×
// 2000) when it is there, else of a generated one of 3000 × 2000.
// LUMIREL_BENCH_FILES sets a smaller folder (the brief CI run).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/BareJpegDecode.h"
#include "browser/Unit1.h"
#include "browser/Unit1Thumbnails.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/graphics/DecodePool.h"
#include "platform/shell/TShellTreeView.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace {

std::vector<std::string> Paths;

// The whole file in one read, as the program's file layer reads it.
std::vector<unsigned char> ReadWhole(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        bytes.resize(std::filesystem::file_size(path));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
    }
    return bytes;
}

// A tile's options for these files: 1/8, the fast integer inverse DCT, no smoothing.
constexpr TBareDecodeOptions TileOptions{8, JDCT_IFAST, false};

void BM_ThumbnailDecodeOnly(benchmark::State& state) {
    const int threads = TDecodePool::Shared().Workers();
    for (auto _ : state) {
        std::atomic<std::size_t> next{0};
        std::atomic<long> rows{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                std::vector<unsigned char> pixels;
                for (std::size_t i = next++; i < Paths.size(); i = next++)
                    rows += BareDecode(ReadWhole(Paths[i]), TileOptions, pixels);
            });
        }
        for (std::thread& worker : workers) worker.join();
        benchmark::DoNotOptimize(rows.load());
    }
    state.counters["threads"] = threads;
}

// The build to the end of its first paint of the grid.
void Build(benchmark::State& state, ThumbnailGrid::TDecoding decoding) {
    ThumbnailGrid::TileDecoding = decoding;
    for (auto _ : state) {
        Form1->BuildThumbnails();
        QCoreApplication::processEvents();
        if (ThumbnailCount != static_cast<int>(Paths.size())) {
            state.SkipWithError("the build did not make every tile");
            break;
        }
    }
}

void BM_ThumbnailBuildWorkers(benchmark::State& state) {
    Build(state, ThumbnailGrid::TDecoding::Workers);
    state.counters["threads"] = TDecodePool::Shared().Workers();
}

void BM_ThumbnailBuildOneThread(benchmark::State& state) {
    Build(state, ThumbnailGrid::TDecoding::InterfaceThread);
}

BENCHMARK(BM_ThumbnailDecodeOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThumbnailBuildWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThumbnailBuildOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string SourcePicture(TempFolder& temp) {
    const std::string real = TestDataFolder() + "/nikon-d100.jpg";
    if (std::filesystem::is_regular_file(real)) return real;
    JpegFixture::TKind kind;
    kind.Width = 3000;
    kind.Height = 2000;
    kind.Quality = 90;
    return JpegFixture::Save(temp.PathOf("six-megapixels.jpg"), JpegFixture::Make(kind));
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
    const char* files = std::getenv("LUMIREL_BENCH_FILES");
    const int count = files != nullptr ? std::atoi(files) : 500;
    const std::string source = SourcePicture(temp);
    const std::string folder = temp.MakeFolder("pictures");
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/p%03d.jpg", i + 1);
        std::filesystem::copy_file(source, folder + name);
        Paths.push_back(folder + name);
    }

    Application->CreateForm(Form1);
    Form1->Show();
    Form1->ShellTreeView1->SetRoot(folder);
    // Into the thumbnail view, as the button does it: the first build.
    Form1->SpeedButton2->SetDown(true);
    Form1->SpeedButton2Click(Form1->SpeedButton2);
    QCoreApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form1;
    return 0;
}
