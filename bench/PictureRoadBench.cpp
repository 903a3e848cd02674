// The road of one picture on the main window: from ReadJPEGFile on a
// 6-megapixel file at the start zoom (a quarter-size decode) to its first
// complete paint; beside it, libjpeg alone decoding the same file at the same
// scale and options, read from disk the same way, in the same run.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <QApplication>
#include <QCoreApplication>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "browser/Unit1.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TImage.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/shell/TShellTreeView.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int PictureWidth6M = 3000;
constexpr int PictureHeight6M = 2000;

std::string PicturePath;

std::vector<unsigned char> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct JumpingError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg alone: quarter scale, 24-bit B, G, R rows, floating-point inverse DCT,
// block smoothing on: the main picture's options. Returns the decoded rows.
int BareDecode(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& pixels) {
    jpeg_decompress_struct info;
    JumpingError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JumpingError*>(common->err)->jump, 1);
    };
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return 0;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 4;
    info.out_color_space = JCS_EXT_BGR;
    info.dct_method = JDCT_FLOAT;
    info.do_block_smoothing = TRUE;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * 3;
    pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    const int rows = static_cast<int>(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return rows;
}

void BM_BareLibjpegQuarterDecode(benchmark::State& state) {
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        const std::vector<unsigned char> bytes = ReadWhole(PicturePath);
        benchmark::DoNotOptimize(BareDecode(bytes, pixels));
    }
}

void BM_ReadJPEGFileToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        Form1->ReadJPEGFile(Form1);
        auto* jpeg = dynamic_cast<TJPEGImage*>(Form1->Image1->Picture()->Graphic());
        if (jpeg == nullptr) {
            state.SkipWithError("the picture did not load");
            break;
        }
        // The image decodes when it must paint and repaints at once when done.
        while (!jpeg->Decoded()) QCoreApplication::processEvents();
    }
}

// The shown picture painted again, unchanged (an uncovered window, a moved
// neighbour): the decoded pixels are kept, and so is their reduced copy.
void BM_RepaintOfShownPicture(benchmark::State& state) {
    Form1->ReadJPEGFile(Form1);
    auto* jpeg = dynamic_cast<TJPEGImage*>(Form1->Image1->Picture()->Graphic());
    if (jpeg == nullptr) {
        state.SkipWithError("the picture did not load");
        return;
    }
    while (!jpeg->Decoded()) QCoreApplication::processEvents();
    for (auto _ : state) Form1->Image1->Repaint();
}

BENCHMARK(BM_BareLibjpegQuarterDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadJPEGFileToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepaintOfShownPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    const std::string folder = temp.MakeFolder("pictures");
    JpegFixture::TKind kind;
    kind.Width = PictureWidth6M;
    kind.Height = PictureHeight6M;
    kind.Quality = 90;
    PicturePath = JpegFixture::Save(folder + "/six-megapixels.jpg", JpegFixture::Make(kind));

    Application->CreateForm(Form1);
    Form1->Show();
    Form1->ShellTreeView1->SetRoot(folder);  // shows the file at the start zoom, a quarter
    QCoreApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form1;
    return 0;
}
