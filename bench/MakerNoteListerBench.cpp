// One ListCanonMakerNote call per real camera file, each beside one ReadExif
// call on the same file, so the two parsers of the same container compare in
// one run. Both are timed with the file in the page cache.
#include <benchmark/benchmark.h>

#include <string>

#include "exif/ExifReader.h"
#include "exif/MakerNoteLister.h"
#include "tests/support/ExifFixture.h"

namespace {

void ListMakerNote(benchmark::State& state, const std::string& path) {
    std::string text;
    for (auto _ : state) {
        MakerNoteLister::ListCanonMakerNote(path, text);
        benchmark::DoNotOptimize(text);
    }
    state.counters["chars"] = static_cast<double>(text.size());
}

void ReadCameraData(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        ExifReader::ReadExif(path);
        benchmark::DoNotOptimize(ExifReader::ExifExtra);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& path : ExifFixture::RealCameraFiles()) {
        const std::string name = path.filename().string();
        benchmark::RegisterBenchmark((name + "/ListCanonMakerNote").c_str(), ListMakerNote,
                                     path.string());
        benchmark::RegisterBenchmark((name + "/ReadExif").c_str(), ReadCameraData, path.string());
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
