/*
 * Feeds the Exif reader small files and compares all text slots at once, so a rule that writes
 * into a wrong slot fails too. Two tables, one of single rules and one of whole files, run in both
 * byte orders; the plain tests after them cover broken framing, unreadable values and files read
 * one after another. The reader leaves its results in shared variables that the next call
 * replaces, which is why some tests first read a file with known text and then look for anything
 * left of it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "exif/ExifReader.h"
#include "platform/core/Errors.h"
#include "tests/exif/ExifTexts.h"
#include "tests/support/ExifFixture.h"

using ExifFixture::TBytes;
using ExifFixture::TExifFile;

namespace {

using TSetup = std::function<void(TExifFile&)>;

// One rule seen through the text it lands in: every case runs in "II" and "MM".
struct RuleCase {
    const char* name;
    TSetup setup;
    // Points to the one slot this rule fills; the test expects the other slots to be empty, apart
    // from the byte-order mark in Camera.
    std::string TExifTexts::*output;
    std::string text;
};

// gtest prints a failing parameter through this operator; without it the report would show raw
// bytes instead of the case name.
std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.name; }

// The lambda copies the tag and the numbers, because it is stored in a table and runs long after
// this call has returned.
TSetup ExifRatio(std::uint16_t tag, std::uint32_t num, std::uint32_t den) {
    return [=](TExifFile& f) { f.Exif().Ratio(tag, num, den); };
}
// Numerator and denominator both carry a sign: 1 over -1 must come out as -1, so as a shutter
// value it gives 2^1 = 2.0 seconds.
TSetup ExifSRatio(std::uint16_t tag, std::int32_t num, std::int32_t den) {
    return [=](TExifFile& f) { f.Exif().SRatio(tag, num, den); };
}
TSetup ExifShort(std::uint16_t tag, std::uint16_t value) {
    return [=](TExifFile& f) { f.Exif().ShortValue(tag, value); };
}
TSetup ExifText(std::uint16_t tag, const std::string& text) {
    return [=](TExifFile& f) { f.Exif().Text(tag, text); };
}

constexpr auto Exposure = &TExifTexts::Exposure;
constexpr auto Lens = &TExifTexts::Lens;
constexpr auto Extra = &TExifTexts::Extra;
constexpr auto Date = &TExifTexts::Date;
constexpr auto Camera = &TExifTexts::Camera;

// 10/45 becomes 1/4 because 45 / 10 drops its remainder, while 2/10 stays as written since its
// numerator is not 10. A date loses its first two characters, so 2003 gives 03, 200 gives 0 and 20
// gives nothing. Rows near the end go past what a double or 64 bits can hold: 2^2000 from the
// aperture 4000/1 is infinite, 2^100 seconds is finite but too large to show, and a shutter value
// of 2^31-1 gives a time of 0, whose reciprocal is infinite.
const std::vector<RuleCase> RuleCases = {
    // ExposureTime: seconds above a quarter, else the fraction, 10/x shortened.
    {"ExposureTime 1/125", ExifRatio(0x829A, 1, 125), Exposure, "  1/125"},
    {"ExposureTime 10/600", ExifRatio(0x829A, 10, 600), Exposure, "  1/60"},
    {"ExposureTime 10/40 is not above 0.25", ExifRatio(0x829A, 10, 40), Exposure, "  1/4"},
    {"ExposureTime 10/45", ExifRatio(0x829A, 10, 45), Exposure, "  1/4"},
    {"ExposureTime 10/5", ExifRatio(0x829A, 10, 5), Exposure, "   2.0sec"},
    {"ExposureTime 2/10", ExifRatio(0x829A, 2, 10), Exposure, "  2/10"},
    {"ExposureTime 3/10", ExifRatio(0x829A, 3, 10), Exposure, "   0.3sec"},
    {"ExposureTime 1/4", ExifRatio(0x829A, 1, 4), Exposure, "  1/4"},
    {"ExposureTime 10/9 is shortened only under a quarter", ExifRatio(0x829A, 10, 9), Exposure,
     "   1.1sec"},
    {"ExposureTime 0/1", ExifRatio(0x829A, 0, 1), Exposure, "  0/1"},
    // ShutterSpeedValue: t = 2^-s.
    {"ShutterSpeed 2/1 gives t = 0.25", ExifSRatio(0x9201, 2, 1), Exposure, "  1/4"},
    {"ShutterSpeed 1/1", ExifSRatio(0x9201, 1, 1), Exposure, "   0.5sec"},
    {"ShutterSpeed -1/1", ExifSRatio(0x9201, -1, 1), Exposure, "   2.0sec"},
    {"ShutterSpeed log2(120)", ExifSRatio(0x9201, 6906891, 1000000), Exposure, "  1/120"},
    {"ShutterSpeed 1/-1 is signed", ExifSRatio(0x9201, 1, -1), Exposure, "   2.0sec"},
    {"ShutterSpeed 7/2 rounds 11.31 to 11", ExifSRatio(0x9201, 7, 2), Exposure, "  1/11"},
    // Apertures.
    {"ApertureValue 6/1", ExifRatio(0x9202, 6, 1), Exposure, "  F 8.0"},
    {"ApertureValue 5/1", ExifRatio(0x9202, 5, 1), Exposure, "  F 5.7"},
    {"ApertureValue 7/1", ExifRatio(0x9202, 7, 1), Exposure, "  F11.3"},
    {"FNumber 28/10", ExifRatio(0x829D, 28, 10), Exposure, "  F 2.8"},
    {"FNumber 25/100 rounds up", ExifRatio(0x829D, 25, 100), Exposure, "  F 0.3"},
    {"MaxApertureValue 5/1", ExifRatio(0x9205, 5, 1), Lens, "  F 5.7"},
    // ExposureBiasValue.
    {"Bias 0/3", ExifSRatio(0x9204, 0, 3), Exposure, "  ± 0.0"},
    {"Bias 1/3", ExifSRatio(0x9204, 1, 3), Exposure, "  + 0.3"},
    {"Bias -2/3", ExifSRatio(0x9204, -2, 3), Exposure, "  -0.7"},
    {"Bias -1/2", ExifSRatio(0x9204, -1, 2), Exposure, "  -0.5"},
    {"Bias 20/2 needs more room", ExifSRatio(0x9204, 20, 2), Exposure, "  +10.0"},
    // FocalLength: ties to even.
    {"FocalLength 35/2", ExifRatio(0x920A, 35, 2), Lens, "  18mm"},
    {"FocalLength 45/2", ExifRatio(0x920A, 45, 2), Lens, "  22mm"},
    {"FocalLength 50/1", ExifRatio(0x920A, 50, 1), Lens, "  50mm"},
    // SHORT rules.
    {"ISO 100", ExifShort(0x8827, 100), Exposure, "  ISO100"},
    {"ISO 65535", ExifShort(0x8827, 65535), Exposure, "  ISO65535"},
    {"ColorSpace 1", ExifShort(0xA001, 1), Camera, " sRGB"},
    {"ColorSpace 0xFFFF", ExifShort(0xA001, 0xFFFF), Camera, ""},
    {"MeteringMode 0", ExifShort(0x9207, 0), Exposure, ""},
    {"MeteringMode 255", ExifShort(0x9207, 255), Exposure, ""},
    {"MeteringMode 1", ExifShort(0x9207, 1), Exposure, "  平均"},
    {"MeteringMode 2", ExifShort(0x9207, 2), Exposure, "  中央"},
    {"MeteringMode 3", ExifShort(0x9207, 3), Exposure, "  Spot"},
    {"MeteringMode 4", ExifShort(0x9207, 4), Exposure, "  M.Sp"},
    {"MeteringMode 5", ExifShort(0x9207, 5), Exposure, "  分割"},
    {"MeteringMode 6", ExifShort(0x9207, 6), Exposure, "  部分"},
    {"ExposureProgram 0", ExifShort(0x8822, 0), Exposure, ""},
    {"ExposureProgram 1", ExifShort(0x8822, 1), Exposure, "  Man"},
    {"ExposureProgram 5", ExifShort(0x8822, 5), Exposure, "  P-depth"},
    {"ExposureProgram 6", ExifShort(0x8822, 6), Exposure, "  P-Shutter"},
    {"ExposureProgram 7", ExifShort(0x8822, 7), Exposure, "  人物"},
    {"ExposureProgram 8", ExifShort(0x8822, 8), Exposure, "  風景"},
    {"ExposureProgram 9", ExifShort(0x8822, 9), Exposure, "  その他"},
    {"Flash 1", ExifShort(0x9209, 1), Extra, "  発光"},
    {"Flash 9", ExifShort(0x9209, 9), Extra, ""},
    {"Flash 16", ExifShort(0x9209, 16), Extra, ""},
    // DateTimeOriginal, and the shorter texts (the replacements inside them apply).
    {"Date", ExifText(0x9003, "2003:05:17 12:34:56"), Date, "03-05-17 12:34:56"},
    {"Date of 7 characters", ExifText(0x9003, "2003:05"), Date, "03-05"},
    {"Date of 5 characters", ExifText(0x9003, "2003:"), Date, "03-"},
    {"Date of 4 characters", ExifText(0x9003, "2003"), Date, "03"},
    {"Date of 3 characters (inline)", ExifText(0x9003, "200"), Date, "0"},
    {"Date of 2 characters", ExifText(0x9003, "20"), Date, ""},
    {"Date empty", ExifText(0x9003, ""), Date, ""},
    // A zero denominator or a number too large to show: the slot stays empty,
    // and no error text.
    {"ExposureTime 1/0", ExifRatio(0x829A, 1, 0), Exposure, ""},
    {"ApertureValue 0/0", ExifRatio(0x9202, 0, 0), Exposure, ""},
    {"ShutterSpeed 5/0", ExifSRatio(0x9201, 5, 0), Exposure, ""},
    {"Bias 1/0", ExifSRatio(0x9204, 1, 0), Exposure, ""},
    {"FocalLength 7/0", ExifRatio(0x920A, 7, 0), Lens, ""},
    {"ApertureValue overflowing the power", ExifRatio(0x9202, 0xFFFFFFFF, 1), Exposure, ""},
    {"MaxApertureValue overflowing the power", ExifRatio(0x9205, 4000, 1), Lens, ""},
    {"ShutterSpeed -2^31: infinite seconds", ExifSRatio(0x9201, INT32_MIN, 1), Exposure, ""},
    {"ShutterSpeed 2^31-1: infinite reciprocal", ExifSRatio(0x9201, INT32_MAX, 1), Exposure, ""},
    {"ShutterSpeed -100: huge but finite", ExifSRatio(0x9201, -100, 1), Exposure, ""},
    {"FNumber at the 32-bit limit", ExifRatio(0x829D, 0xFFFFFFFF, 1), Exposure, "  F4294967295.0"},
    {"Bias -2^31", ExifSRatio(0x9204, INT32_MIN, 1), Exposure, "  -2147483648.0"},
    {"FocalLength at the 32-bit limit", ExifRatio(0x920A, 0xFFFFFFFF, 1), Lens, "  4294967295mm"},
};

class ReaderRule : public ::testing::TestWithParam<std::tuple<RuleCase, bool>> {};

TEST_P(ReaderRule, GivesItsText) {
    const auto& [rule, bigEndian] = GetParam();
    TExifFile file(bigEndian);
    rule.setup(file);
    TExifTexts expected{bigEndian ? "  m" : "  i", "", "", "", ""};
    // The mark ends the Camera text, so the rule's text goes in front of it, sRGB coming before
    // the i or m; the other slots start empty and are simply set.
    if (rule.output == Camera)
        expected.Camera = rule.text + expected.Camera;
    else
        expected.*rule.output = rule.text;
    EXPECT_EQ(ReadTexts(file), expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, ReaderRule,
                         ::testing::Combine(::testing::ValuesIn(RuleCases), ::testing::Bool()),
                         [](const auto& info) {
                             // A test name may hold letters, digits and underscores, but the rule
                             // names have blanks and slashes, so a number is used. It counts pairs
                             // of rule and byte order, not table rows.
                             std::string name = std::to_string(info.index);
                             return name + (std::get<1>(info.param) ? "_MM" : "_II");
                         });

// Whole files, the same texts in both byte orders (the mark aside).
struct FileCase {
    const char* name;
    TSetup setup;
    TExifTexts expected;  // Camera without its byte-order mark
};

const std::vector<FileCase> FileCases = {
    {"D60 with ColorSpace",
     [](TExifFile& f) {
         f.Ifd0().Text(0x0110, "Canon EOS D60");
         f.Exif().ShortValue(0xA001, 1);
     },
     {" Canon EOS D60 sRGB", "", "", "", ""}},
    {"D60 without ColorSpace",
     [](TExifFile& f) { f.Ifd0().Text(0x0110, "Canon EOS D60"); },
     {" Canon EOS D60", "", "", "", ""}},
    {"model with NUL padding",
     [](TExifFile& f) { f.Ifd0().Text(0x0110, "E990", 32); },
     {" E990", "", "", "", ""}},
    {"non-Canon exposure",
     [](TExifFile& f) {
         f.Ifd0().Text(0x010F, "NIKON").Text(0x0110, "E990");
         f.Exif()
             .ShortValue(0x8822, 2)
             .Ratio(0x829D, 28, 10)
             .Ratio(0x829A, 1, 125)
             .SRatio(0x9204, 0, 1)
             .ShortValue(0x9207, 5)
             .ShortValue(0x8827, 100);
     },
     {" E990", "", "  P-AE  F 2.8  1/125  ± 0.0  分割  ISO100", "", ""}},
    {"APEX aperture wins over FNumber, exposure time over APEX shutter",
     [](TExifFile& f) {
         // The two apertures share one slot, as do the two times: 2^(6/2) = 8.0 displaces 2.8, and
         // 1/60 displaces the 1/128 of the shutter value 7.
         f.Exif()
             .Ratio(0x829D, 28, 10)
             .Ratio(0x9202, 6, 1)
             .SRatio(0x9201, 7, 1)
             .Ratio(0x829A, 1, 60);
     },
     {"", "", "  F 8.0  1/60", "", ""}},
    {"FNumber and APEX shutter alone stay",
     [](TExifFile& f) { f.Exif().Ratio(0x829D, 28, 10).SRatio(0x9201, 7, 1); },
     {"", "", "  F 2.8  1/128", "", ""}},
    {"rules apply in IFD0 too",
     [](TExifFile& f) { f.Ifd0().ShortValue(0x8827, 200).Ratio(0x920A, 50, 1); },
     {"", "", "  ISO200", "  50mm", ""}},
    {"a later entry of the same tag replaces the slot",
     [](TExifFile& f) {
         // IFD0 is read before the Exif directory, so 28/10 sets the slot first and 40/10 then
         // replaces it.
         f.Ifd0().Ratio(0x829D, 28, 10);
         f.Exif().Ratio(0x829D, 40, 10);
     },
     {"", "", "  F 4.0", "", ""}},
    {"a value with no number keeps the slot's earlier text",
     [](TExifFile& f) {
         // A denominator of 0 gives no number, and the slot is then left untouched rather than
         // cleared.
         f.Ifd0().Ratio(0x829D, 28, 10);
         f.Exif().Ratio(0x829D, 40, 0);
     },
     {"", "", "  F 2.8", "", ""}},
    {"slots join in slot order, not entry order",
     [](TExifFile& f) {
         // The entries are added out of display order: the program comes after the ISO but is
         // shown before it, and the focal length comes after the largest aperture but is shown
         // before it.
         f.Exif()
             .ShortValue(0x9209, 1)
             .ShortValue(0x8827, 50)
             .Text(0x9003, "2001:02:03 04:05:06")
             .ShortValue(0x8822, 3)
             .Ratio(0x9205, 3, 1)
             .Ratio(0x920A, 7, 1);
         f.Ifd0().Text(0x0110, "Q");
     },
     {" Q", "01-02-03 04:05:06", "  Av  ISO50", "  7mm  F 2.8", "  発光"}},
    {"entries of unknown tags and the thumbnail link are left alone",
     [](TExifFile& f) {
         // Offsets 0x7FFF and 0xFFFF point past the end of the file; a failed read there would
         // bring up an error text, so the empty Extra shows that neither is followed.
         f.Ifd0().ShortValue(0x0112, 6).Field(0x8825, ExifFixture::Long, 1, 0x7FFF);
         f.Exif().Field(0xA005, ExifFixture::Long, 1, 0xFFFF).ShortValue(0x9206, 3);
     },
     {"", "", "", "", ""}},
};

std::ostream& operator<<(std::ostream& out, const FileCase& c) { return out << c.name; }

class ReaderFile : public ::testing::TestWithParam<std::tuple<FileCase, bool>> {};

TEST_P(ReaderFile, GivesItsTexts) {
    const auto& [c, bigEndian] = GetParam();
    TExifFile file(bigEndian);
    c.setup(file);
    // A copy, since the table row is const and still lacks the mark that belongs at the end of
    // Camera.
    TExifTexts expected = c.expected;
    expected.Camera += bigEndian ? "  m" : "  i";
    EXPECT_EQ(ReadTexts(file), expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Files, ReaderFile,
                         ::testing::Combine(::testing::ValuesIn(FileCases), ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::to_string(info.index);
                             return name + (std::get<1>(info.param) ? "_MM" : "_II");
                         });

TBytes Bytes(std::initializer_list<std::uint8_t> bytes) { return TBytes(bytes); }

TEST(ReaderEarlyEnd, FramingFailuresShowTheirTextAlone) {
    struct Case {
        const char* name;
        TBytes bytes;
        TExifTexts expected;
    };
    const TBytes exifStart = {0xFF, 0xD8, 0xFF, 0xE1, 0, 8, 'E', 'x', 'i', 'f', 0, 0};
    TBytes unknownOrder = exifStart;
    unknownOrder.insert(unknownOrder.end(), {'I', 'M', 42, 0, 8, 0, 0, 0, 0, 0});
    TBytes fifteen = exifStart;
    // The file ends one byte into the number after the two letters, which takes two bytes.
    fifteen.insert(fifteen.end(), {'I', 'I', 42});
    TBytes ifd0PastEnd = exifStart;
    // The last four bytes are the offset of IFD0, 00 01 00 00 = 65536 in MM order, in a file of 20
    // bytes. The m in the expected text shows that the byte order was settled before the failure.
    ifd0PastEnd.insert(ifd0PastEnd.end(), {'M', 'M', 0, 42, 0, 1, 0, 0});
    // Files too short to name a byte order show i together with the error text, while the JFIF and
    // NOT JEPG FILE cases show neither a mark nor an error.
    const std::vector<Case> cases = {
        {"empty file", {}, {"  i", "", "", "", " ** Exif Error **"}},
        {"end-of-image marker first",
         Bytes({0xFF, 0xD9, 0xFF, 0xE1, 0, 8, 'E', 'x', 'i', 'f', 0, 0}),
         {"NOT JEPG FILE", "", "", "", ""}},
        {"five bytes",
         Bytes({0xFF, 0xD8, 0xFF, 0xE1, 0}),
         {"  i", "", "", "", " ** Exif Error **"}},
        {"JFIF first",
         Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 1, 0, 72}),
         {"JFIF", "", "", "", ""}},
        {"identifier all NUL",
         Bytes({0xFF, 0xD8, 0xFF, 0xE1, 0, 8, 0, 0, 0, 0, 0, 0}),
         {"", "", "", "", ""}},
        {"unknown byte order", unknownOrder, {" Byte order unknown", "", "", "", ""}},
        {"15 bytes", fifteen, {"  i", "", "", "", " ** Exif Error **"}},
        {"IFD0 past the end in MM", ifd0PastEnd, {"  m", "", "", "", " ** Exif Error **"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTexts(c.bytes), c.expected) << c.name;
}

TEST(ReaderEarlyEnd, NoFileGivesNoText) {
    TExifFile file;
    file.Ifd0().Text(0x0110, "Leftover");
    // Fills the reader's variables first, so that the empty result afterwards must come from a
    // reset and not from a fresh start.
    ReadTexts(file);
    ExifFixture::TTempFolder folder;
    EXPECT_EQ(ReadTexts(folder.File("missing.jpg")), TExifTexts{});
    ReadTexts(file);
    EXPECT_EQ(ReadTexts(folder.Path().string()), TExifTexts{});  // a folder is no file
}

// Answers by really trying the open; a file that does open is closed again.
bool Unopenable(const std::string& path) {
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe != nullptr) std::fclose(probe);
    return probe == nullptr;
}

TEST(ReaderEarlyEnd, UnopenableFileRaisesWithEmptyTexts) {
    ExifFixture::TTempFolder folder;
    std::string locked = folder.File("locked.jpg");
    TExifFile file;
    file.Ifd0().Text(0x0110, "Leftover");
    // The file has to exist before chmod takes its rights away, because a missing file gives empty
    // texts without an exception.
    file.Write(locked);
    ::chmod(locked.c_str(), 0);
    // Permissions do not keep root out; a write-only kernel attribute does.
    if (!Unopenable(locked)) locked = "/sys/bus/pci/rescan";
    // If neither path refuses the open, the exception cannot be provoked, and the test is skipped
    // instead of failing.
    if (!Unopenable(locked)) GTEST_SKIP() << "no file here that exists but cannot be opened";
    ReadTexts(file);
    EXPECT_THROW(ExifReader::ReadExif(locked), EInOutError);
    EXPECT_EQ((TExifTexts{ExifReader::ExifCamera, ExifReader::ExifDate, ExifReader::ExifExposure,
                          ExifReader::ExifLens, ExifReader::ExifExtra}),
              TExifTexts{});
}

// Read failures: the entry keeps its slot, the error text ends ExifExtra, the
// walk goes on (or, for a directory, what was gathered is still shown).
TEST(ReaderFailure, FailingEntriesLeaveTheirSlotAndSetTheErrorText) {
    struct Case {
        const char* name;
        TSetup setup;
        TExifTexts expected;
    };
    const std::vector<Case> cases = {
        {"model text past the end",
         [](TExifFile& f) {
             // A text of 20 characters is stored at an offset, and 0xF000 = 61440 is past the end.
             // The ISO entry in the next directory is still shown.
             f.Ifd0().Field(0x0110, ExifFixture::Ascii, 20, 0xF000);
             f.Exif().ShortValue(0x8827, 100);
         },
         {"  i", "", "  ISO100", "", " ** Exif Err: ReadPStr **"}},
        {"rational past the end, the earlier slot stays",
         [](TExifFile& f) {
             f.Ifd0().Ratio(0x829D, 28, 10);
             // 0xFFFFFFF0 lies near the top of the 32-bit range. The failed read keeps F 2.8 from
             // IFD0 and does not stop the ISO entry behind it.
             f.Exif().Field(0x829D, ExifFixture::Rational, 1, 0xFFFFFFF0).ShortValue(0x8827, 100);
         },
         {"  i", "", "  F 2.8  ISO100", "", " ** Exif Err: ReadRational **"}},
        {"the last error text wins",
         [](TExifFile& f) {
             f.Ifd0().Field(0x0110, ExifFixture::Ascii, 20, 0xF000);
             // The good 50/1 after the bad entry fills the slot but does not clear the error,
             // which by then has replaced the ReadPStr text.
             f.Exif().Field(0x920A, ExifFixture::Rational, 1, 0xF000).Ratio(0x920A, 50, 1);
         },
         {"  i", "", "", "  50mm", " ** Exif Err: ReadRational **"}},
        {"Exif IFD past the end: IFD0's items stay",
         [](TExifFile& f) {
             // Here the pointer to the Exif directory itself is bad. Model and ISO come from IFD0
             // and outlive the failure.
             f.Ifd0()
                 .Text(0x0110, "E990")
                 .ShortValue(0x8827, 80)
                 .Field(0x8769, ExifFixture::Long, 1, 0xFFF0);
         },
         {" E990  i", "", "  ISO80", "", " ** Exif Error **"}},
        {"a text error before a directory error",
         [](TExifFile& f) {
             // Two failures, one text: the model's ReadPStr error is set first, and the
             // directory's general error replaces it.
             f.Ifd0()
                 .Field(0x0110, ExifFixture::Ascii, 20, 0xF000)
                 .Field(0x8769, ExifFixture::Long, 1, 0xFFF0);
         },
         {"  i", "", "", "", " ** Exif Error **"}},
        {"date text past the end",
         [](TExifFile& f) { f.Exif().Field(0x9003, ExifFixture::Ascii, 20, 0xABCD); },
         {"  i", "", "", "", " ** Exif Err: ReadPStr **"}},
        {"flash with an error after it",
         [](TExifFile& f) {
             // The error text goes behind the flash text in the same slot, so neither hides the
             // other.
             f.Exif().ShortValue(0x9209, 1).Field(0x9202, ExifFixture::Rational, 1, 0xFFFF);
         },
         {"  i", "", "", "", "  発光 ** Exif Err: ReadRational **"}},
    };
    for (const Case& c : cases) {
        TExifFile file;
        c.setup(file);
        EXPECT_EQ(ReadTexts(file), c.expected) << c.name;
    }
}

TEST(ReaderFailure, CutShortFileKeepsWhatWasRead) {
    TExifFile file;
    file.Ifd0().Text(0x0110, "E99");  // inline: the cut must not reach it
    file.Exif().ShortValue(0x8827, 100).ShortValue(0x9207, 5);
    TBytes bytes = file.Build();
    // Cut inside the Exif IFD's second entry.
    const TBytes whole = bytes;
    // The sum is 12 bytes before the TIFF header, 8 of header, 30 of IFD0 with two entries (model
    // and Exif pointer), 2 of entry count, 12 for the whole ISO entry and 6 of the metering entry:
    // 70 bytes. Another entry in IFD0 would move the cut, so the sum has to follow any change to
    // the file above.
    bytes.resize(12 + 8 + (2 + 2 * 12 + 4) + 2 + 12 + 6);
    EXPECT_EQ(ReadTexts(bytes), (TExifTexts{" E99  i", "", "  ISO100", "", " ** Exif Error **"}));
    EXPECT_EQ(ReadTexts(whole), (TExifTexts{" E99  i", "", "  分割  ISO100", "", ""}));
}

TEST(ReaderSequence, NothingOfOneFileCarriesOverToTheNext) {
    // Big-endian, with make, model and maker note, so that each of these is set before the smaller
    // files are read.
    TExifFile first(true);
    first.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS D60");
    first.Exif().Text(0x9003, "2003:05:17 12:34:56").ShortValue(0x8827, 400).Ratio(0x920A, 50, 1);
    std::vector<std::uint16_t> settings(46, 0);
    settings[23] = 135;
    settings[24] = 28;
    first.MakerNote().Shorts(0x0001, settings);
    const TExifTexts firstTexts = ReadTexts(first);
    // An ASSERT, because the later comparisons mean little if this file did not fill its slots in
    // the first place.
    ASSERT_EQ(firstTexts.Lens, "  50(28-135)mm  AF");

    // No Make, no Model, no Exif IFD pointer: none of the first file's flags,
    // offsets, items or byte order remain.
    TExifFile bare;
    bare.Ifd0().ShortValue(0x0112, 1);
    EXPECT_EQ(ReadTexts(bare), (TExifTexts{"  i", "", "", "", ""}));

    // The Exif IFD pointer, but no Make: the maker note must not be walked,
    // and FocalLength is not an EOS one.
    TExifFile noMake;
    noMake.Exif().Ratio(0x920A, 50, 1);
    // These are the settings that gave (28-135)mm and AF above; without a make they must leave no
    // trace.
    noMake.MakerNote().Shorts(0x0001, settings);
    EXPECT_EQ(ReadTexts(noMake), (TExifTexts{"  i", "", "", "  50mm", ""}));

    // Going back to the full file checks the other direction: a file without make or maker note
    // leaves nothing behind that changes the next result.
    EXPECT_EQ(ReadTexts(first), firstTexts);
    EXPECT_EQ(ReadTexts(TBytes{0xFF, 0xD9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).Camera, "NOT JEPG FILE");
    EXPECT_EQ(ReadTexts(first), firstTexts);
}

}  // namespace
