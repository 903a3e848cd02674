// The cost of one ReadExif call per file, over the real camera files and a few
// fixtures; with exiv2 at hand, the cost of opening the same file with exiv2
// and reading all its metadata, next to it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exif/ExifReader.h"
#include "tests/support/ExifFixture.h"

#ifdef LUMIREL_HAVE_EXIV2
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop
#endif

namespace {

using ExifFixture::TExifFile;

void ReadExifOnce(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        ExifReader::ReadExif(path);
        benchmark::DoNotOptimize(ExifReader::ExifCamera.data());
    }
}

#ifdef LUMIREL_HAVE_EXIV2
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void Exiv2Once(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        try {
            Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path);
            image->readMetadata();
            benchmark::DoNotOptimize(image->exifData().count());
        } catch (const Exiv2::AnyError&) {
            // Files exiv2 rejects cost what it took to reject them.
        }
    }
}
#pragma GCC diagnostic pop
#endif

// Fixtures that show the reader's paths: a plain file, a Canon EOS file with
// its maker note in both byte orders, and a file whose Exif IFD lies past the end.
std::vector<std::filesystem::path> WriteFixtures(const ExifFixture::TTempFolder& folder) {
    std::vector<std::filesystem::path> paths;
    const auto add = [&](const std::string& name, const TExifFile& file) {
        paths.push_back(folder.Path() / name);
        file.Write(paths.back());
    };
    for (bool bigEndian : {false, true}) {
        TExifFile canon(bigEndian);
        canon.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS 10D");
        canon.Exif()
            .ShortValue(0xA001, 1)
            .Text(0x9003, "2003:05:17 12:34:56")
            .Ratio(0x9202, 5, 1)
            .Ratio(0x829A, 1, 125)
            .SRatio(0x9204, 0, 1)
            .ShortValue(0x8827, 100)
            .Ratio(0x920A, 50, 1)
            .Ratio(0x9205, 3, 1)
            .ShortValue(0x9209, 1);
        std::vector<std::uint16_t> settings(46, 0), shotInfo(25, 0);
        settings[23] = 135;
        settings[24] = 28;
        canon.MakerNote().Shorts(0x0001, settings).Shorts(0x0004, shotInfo);
        add(bigEndian ? "fixture-canon-10d-mm.jpg" : "fixture-canon-10d-ii.jpg", canon);
    }
    TExifFile plain;
    plain.Ifd0().Text(0x010F, "NIKON").Text(0x0110, "E990");
    plain.Exif().Ratio(0x829D, 28, 10).Ratio(0x829A, 1, 60).ShortValue(0x8827, 100);
    add("fixture-plain-ii.jpg", plain);
    TExifFile broken;
    broken.Ifd0().Text(0x0110, "E990").Field(0x8769, ExifFixture::Long, 1, 0xFFF0);
    add("fixture-exif-ifd-past-end.jpg", broken);
    return paths;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#ifdef LUMIREL_HAVE_EXIV2
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
#endif

    const ExifFixture::TTempFolder folder;
    std::vector<std::filesystem::path> files = ExifFixture::RealCameraFiles();
    for (const auto& fixture : WriteFixtures(folder)) files.push_back(fixture);

    for (const auto& path : files) {
        const std::string name = path.filename().string();
        benchmark::RegisterBenchmark(("ReadExif/" + name).c_str(), ReadExifOnce, path.string())
            ->Unit(benchmark::kMicrosecond);
#ifdef LUMIREL_HAVE_EXIV2
        benchmark::RegisterBenchmark(("Exiv2/" + name).c_str(), Exiv2Once, path.string())
            ->Unit(benchmark::kMicrosecond);
#endif
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
