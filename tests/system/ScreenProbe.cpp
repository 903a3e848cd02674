// Helper of the real-window scripts:
//   ScreenProbe jpeg PATH WIDTH HEIGHT R G B   writes a JPEG of one colour
//   ScreenProbe screen PNG [R G B]...          grabs the whole virtual screen into PNG
//       and, given colours, succeeds when every pixel is one of them, the same
//       one everywhere (within a JPEG's error); without colours, it succeeds
//       when the screen is not of one colour.
//   ScreenProbe pixel PNG X Y                  prints the pixel's R G B
//   ScreenProbe same PNG PNG X Y W H           succeeds when both hold the same pixels there
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/JpegFixture.h"

namespace {

constexpr int Tolerance = 12;

bool Near(QRgb pixel, const JpegFixture::TRgb& colour) {
    return std::abs(qRed(pixel) - colour.R) <= Tolerance &&
           std::abs(qGreen(pixel) - colour.G) <= Tolerance &&
           std::abs(qBlue(pixel) - colour.B) <= Tolerance;
}

// The colour of the list that the whole image shows, or -1.
int UniformColour(const QImage& image, const std::vector<JpegFixture::TRgb>& colours) {
    for (std::size_t c = 0; c < colours.size(); ++c) {
        bool all = true;
        for (int y = 0; y < image.height() && all; ++y)
            for (int x = 0; x < image.width() && all; ++x)
                all = Near(image.pixel(x, y), colours[c]);
        if (all) return static_cast<int>(c);
    }
    return -1;
}

bool OneColour(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return false;
    return true;
}

int Jpeg(char** argv) {
    JpegFixture::TKind kind;
    kind.Width = std::atoi(argv[3]);
    kind.Height = std::atoi(argv[4]);
    kind.Solid = JpegFixture::TRgb{static_cast<std::uint8_t>(std::atoi(argv[5])),
                                   static_cast<std::uint8_t>(std::atoi(argv[6])),
                                   static_cast<std::uint8_t>(std::atoi(argv[7]))};
    JpegFixture::Save(argv[2], JpegFixture::Make(kind));
    return 0;
}

int Screen(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (shot.isNull() || !shot.save(argv[2])) {
        std::fprintf(stderr, "cannot grab the screen into %s\n", argv[2]);
        return 2;
    }
    std::vector<JpegFixture::TRgb> colours;
    for (int i = 3; i + 2 < argc; i += 3)
        colours.push_back({static_cast<std::uint8_t>(std::atoi(argv[i])),
                           static_cast<std::uint8_t>(std::atoi(argv[i + 1])),
                           static_cast<std::uint8_t>(std::atoi(argv[i + 2]))});
    if (colours.empty()) return OneColour(shot) ? 1 : 0;
    const int found = UniformColour(shot, colours);
    if (found < 0) return 1;
    std::printf("%d\n", found);
    return 0;
}

int Pixel(char** argv) {
    const QImage image(argv[2]);
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    if (image.isNull() || !image.valid(x, y)) return 2;
    const QRgb p = image.pixel(x, y);
    std::printf("%d %d %d\n", qRed(p), qGreen(p), qBlue(p));
    return 0;
}

int Same(char** argv) {
    const QRect area(std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                     std::atoi(argv[7]));
    const QImage a = QImage(argv[2]).copy(area), b = QImage(argv[3]).copy(area);
    if (a.isNull() || b.isNull()) return 2;
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32) ? 0
                                                                                              : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "jpeg" && argc == 8) return Jpeg(argv);
    if (command == "screen" && argc >= 3 && (argc - 3) % 3 == 0) return Screen(argc, argv);
    if (command == "pixel" && argc == 5) return Pixel(argv);
    if (command == "same" && argc == 8) return Same(argv);
    std::fprintf(stderr,
                 "usage: ScreenProbe jpeg PATH WIDTH HEIGHT R G B\n"
                 "       ScreenProbe screen PNG [R G B]...\n"
                 "       ScreenProbe pixel PNG X Y\n"
                 "       ScreenProbe same PNG PNG X Y W H\n");
    return 2;
}
