// Writes the fixture part of the fuzz seed corpus into the folder given as
// the only argument: small Exif files in both byte orders that reach every
// directory and rule of the readers, Canon maker notes of every listed model
// among them.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ExifFixture.h"

namespace {

using ExifFixture::TExifFile;

// Indexes are the word numbers that the Canon tables name, and a word not set here reads as 0. The
// 46 words leave room for word 42, the colour tone.
std::vector<std::uint16_t> CameraSettings() {
    std::vector<std::uint16_t> words(46, 0);
    words[0] = 92;
    words[3] = 3;
    words[7] = 1;
    words[11] = 8;
    // Minus one as a 16-bit word, which CanonContrasts turns into "C:-1".
    words[13] = 0xFFFF;
    words[17] = 3;
    // Word 20 is a known exposure mode here ("Av"), so it replaces the shooting mode that word 11
    // would give.
    words[20] = 3;
    words[23] = 135;
    words[24] = 28;
    words[29] = 1;
    words[42] = 2;
    return words;
}

void StandardExif(TExifFile& file) {
    file.Exif()
        .ShortValue(0xA001, 1)
        .Text(0x9003, "2003:05:17 12:34:56")
        .ShortValue(0x8822, 2)
        .Ratio(0x9202, 5, 1)
        .Ratio(0x829D, 28, 10)
        .SRatio(0x9201, 7, 1)
        .Ratio(0x829A, 1, 125)
        .SRatio(0x9204, -2, 3)
        .ShortValue(0x9207, 5)
        .ShortValue(0x8827, 100)
        .Ratio(0x920A, 50, 1)
        .Ratio(0x9205, 3, 1)
        .ShortValue(0x9209, 1);
}

// The same entries go in for each model, so the seeds differ only in how the readers treat the
// name: "Canon EOS-1D" is in CanonEOSModels but lists no maker note.
void Canon(TExifFile& file, const std::string& model) {
    file.Ifd0().Text(0x010F, "Canon").Text(0x0110, model);
    StandardExif(file);
    std::vector<std::uint16_t> shotInfo(25, 0);
    shotInfo[7] = 4;
    // The entries cover the ASCII, SHORT and LONG branches of the lister. The pair in 0x000C fits
    // the four-byte value field, while the longer SHORT entries are read through an offset.
    file.MakerNote()
        .Shorts(0x0001, CameraSettings())
        .Shorts(0x0004, shotInfo)
        .Text(0x0006, "IMG:EOS JPEG")
        .LongValue(0x0008, 1234567)
        .Shorts(0x000C, {5, 1000});
}

struct Seed {
    const char* name;
    std::function<void(TExifFile&)> build;
};

const std::vector<Seed> Seeds = {
    {"plain",
     [](TExifFile& f) {
         f.Ifd0().Text(0x010F, "NIKON").Text(0x0110, "E990");
         StandardExif(f);
     }},
    {"canon-d30", [](TExifFile& f) { Canon(f, "Canon EOS D30"); }},
    {"canon-d60", [](TExifFile& f) { Canon(f, "Canon EOS D60"); }},
    {"canon-10d", [](TExifFile& f) { Canon(f, "Canon EOS 10D"); }},
    {"canon-1d", [](TExifFile& f) { Canon(f, "Canon EOS-1D"); }},
    {"canon-compact", [](TExifFile& f) { Canon(f, "Canon PowerShot S30"); }},
    {"bad-offsets",
     [](TExifFile& f) {
         // Twenty characters do not fit in the value field, so 0xFFF0 is taken as an offset, far
         // beyond the end of so small a file.
         f.Ifd0().Field(0x0110, ExifFixture::Ascii, 20, 0xFFF0);
         f.Exif().Field(0x829A, ExifFixture::Rational, 1, 0xFFFFFFF0).Ratio(0x9202, 0, 0);
         f.MakerNote().Field(0x0001, ExifFixture::Short, 46, 0xFFF0);
     }},
    {"empty-exif", [](TExifFile& f) { f.UseMakerNote(); }},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Seed& seed : Seeds) {
        // A fresh TExifFile for each byte order keeps entries from piling up; "plain" becomes
        // plain-ii.jpg and plain-mm.jpg.
        for (bool bigEndian : {false, true}) {
            TExifFile file(bigEndian);
            seed.build(file);
            file.Write(folder / (std::string(seed.name) + (bigEndian ? "-mm" : "-ii") + ".jpg"));
        }
    }
    return 0;
}
