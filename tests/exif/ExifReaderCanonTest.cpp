/*
 * Builds small Exif files whose maker note holds a camera-settings array, a shot-info array or
 * both, reads them back and compares the text slots. The tests run once per byte order; the
 * byte-order mark is checked and cut off first, so both runs share the expected strings. Settings
 * words that a test does not name are zero, and zero is itself a shown value for several of them,
 * so some tests pick unknown values to silence the items they are not about.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "tests/exif/ExifTexts.h"
#include "tests/support/ExifFixture.h"

using ExifFixture::TExifFile;

namespace {

using TWords = std::map<int, std::uint16_t>;

// The camera-settings array: 46 words, word 0 its own length in bytes.
std::vector<std::uint16_t> Settings(const TWords& words, std::size_t size = 46) {
    // Zero is not neutral: word 10 = 0 shows Large, word 7 = 0 shows AF, and words 13 to 15 = 0
    // show C, S and D as 0 on models that have them. An index outside the array makes at() throw
    // instead of writing past a shortened block.
    std::vector<std::uint16_t> array(size, 0);
    array[0] = static_cast<std::uint16_t>(size * 2);
    for (const auto& [index, value] : words) array.at(index) = value;
    return array;
}

std::vector<std::uint16_t> ShotInfo(std::uint16_t whiteBalance) {
    std::vector<std::uint16_t> array(25, 0);
    array[0] = 50;
    array[7] = whiteBalance;
    return array;
}

// A Canon file of the given model with a maker note of camera settings.
TExifFile CanonFile(bool bigEndian, const std::string& model, const TWords& words,
                    const std::function<void(TExifFile&)>& more = {}) {
    TExifFile file(bigEndian);
    file.Ifd0().Text(0x010F, "Canon").Text(0x0110, model);
    // Runs before the settings are added, so entries that the callback puts in the maker note are
    // added ahead of the settings entry.
    if (more) more(file);
    file.MakerNote().Shorts(0x0001, Settings(words));
    return file;
}

// Only the slot texts, whatever the byte order.
TExifTexts Read(const TExifFile& file) {
    TExifTexts texts = ReadTexts(file);
    const std::string mark = file.BigEndian() ? "  m" : "  i";
    EXPECT_TRUE(texts.Camera.ends_with(mark)) << texts.Camera;
    // A gtest ASSERT cannot be used in a function that returns a value, so the mark is tested
    // again here; without that, a Camera text shorter than the mark would make the size wrap
    // around.
    if (texts.Camera.ends_with(mark)) texts.Camera.resize(texts.Camera.size() - mark.size());
    return texts;
}

class CanonReader : public ::testing::TestWithParam<bool> {
protected:
    bool BigEndian() const { return GetParam(); }
    TExifTexts ReadCanon(const std::string& model, const TWords& words,
                         const std::function<void(TExifFile&)>& more = {}) {
        return Read(CanonFile(BigEndian(), model, words, more));
    }
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, CanonReader, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "MM" : "II"; });

TEST_P(CanonReader, EOS10DExtra) {
    const TExifTexts texts =
        ReadCanon("Canon EOS 10D", {{10, 0}, {3, 3}, {29, 1}}, [](TExifFile& f) {
            f.Exif().ShortValue(0x9209, 0);
            f.MakerNote().Shorts(0x0004, ShotInfo(0));
        });
    EXPECT_EQ(texts.Extra, "  AWB  Large-Fine  C: 0 S: 0 D: 0  N  発光");
}

TEST_P(CanonReader, EOSD60Exposure) {
    // Program 2 and metering 5 from the Exif directory would read P-AE and 分割; words 20 = 3 and 17
    // = 3 put Av and 評価 in their place. The aperture is 2^(5/2) = 5.657, shown as 5.7.
    const TExifTexts texts = ReadCanon("Canon EOS D60", {{20, 3}, {17, 3}}, [](TExifFile& f) {
        f.Exif()
            .ShortValue(0x8822, 2)
            .Ratio(0x9202, 5, 1)
            .Ratio(0x829A, 1, 125)
            .SRatio(0x9204, 0, 1)
            .ShortValue(0x9207, 5)
            .ShortValue(0x8827, 100);
    });
    EXPECT_EQ(texts.Exposure, "  Av  F 5.7  1/125  ± 0.0  評価  ISO100");
}

TEST_P(CanonReader, FullEOSFileInBothByteOrders) {
    // Word 13 = 0xFFFE is read as a signed -2. S comes from word 15 and D from word 14, so the
    // text shows them in the opposite order to the array. The shutter value 8/1 means 2^-8 s =
    // 1/256, and the largest aperture 3/1 means 2^1.5 = 2.83.
    const TExifTexts texts = ReadCanon("Canon EOS D30",
                                       {{3, 5},
                                        {7, 2},
                                        {10, 1},
                                        {11, 9},
                                        {13, 0xFFFE},
                                        {14, 2},
                                        {15, 1},
                                        {17, 5},
                                        {20, 0},
                                        {23, 70},
                                        {24, 28}},
                                       [](TExifFile& f) {
                                           f.Exif()
                                               .ShortValue(0xA001, 1)
                                               .Text(0x9003, "2000:10:04 13:55:05")
                                               .Ratio(0x829D, 40, 10)
                                               .SRatio(0x9201, 8, 1)
                                               .Ratio(0x920A, 70, 1)
                                               .Ratio(0x9205, 3, 1)
                                               .ShortValue(0x9209, 1);
                                           f.MakerNote().Shorts(0x0004, ShotInfo(4));
                                       });
    EXPECT_EQ(texts, (TExifTexts{" Canon EOS D30 sRGB", "00-10-04 13:55:05",
                                 "  スポーツ  F 4.0  1/256  中央", "  70(28-70)mm  F 2.8  AIF",
                                 "  蛍光灯  Middle-SFine  C:-2 S:+1 D:+2  発光"}));
}

TEST_P(CanonReader, CompactCameraGetsModeAndSizeOnly) {
    // P-AE and 分割 come from the Exif values, and 人物 from word 11 = 8 stands beside the program
    // instead of replacing it. Words 7, 13, 17, 20, 23 and 24 and the shot info hold values that
    // other models would show, so a rule applied too widely changes a slot.
    const TExifTexts texts = ReadCanon(
        "Canon PowerShot S30",
        {{11, 8}, {10, 2}, {3, 3}, {7, 1}, {13, 1}, {17, 3}, {20, 2}, {23, 135}, {24, 28}},
        [](TExifFile& f) {
            f.Exif().ShortValue(0x8822, 2).ShortValue(0x9207, 5).Ratio(0x920A, 10, 1);
            f.MakerNote().Shorts(0x0004, ShotInfo(1));
        });
    EXPECT_EQ(texts, (TExifTexts{" Canon PowerShot S30", "", "  P-AE  人物  分割", "  10mm",
                                 "  Small-Fine"}));
}

TEST_P(CanonReader, MakeMustBeExactlyCanon) {
    for (const std::string make : {"CANON", "canon", "Canon ", "Canon Inc."}) {
        TExifFile file(BigEndian());
        file.Ifd0().Text(0x010F, make).Text(0x0110, "Canon EOS D60");
        file.Exif().Ratio(0x920A, 50, 1).ShortValue(0x8822, 3);
        // Had this maker note been walked, it would give Large-Fine and the range 28-135; the
        // empty Extra and the bare 50 show that the make test keeps it out.
        file.MakerNote().Shorts(0x0001, Settings({{10, 0}, {3, 3}, {23, 135}, {24, 28}}));
        // The model still makes it an EOS file: no unit, no Exif program.
        EXPECT_EQ(Read(file), (TExifTexts{" Canon EOS D60", "", "", "  50", ""})) << make;
    }
}

TEST_P(CanonReader, ModelTable) {
    struct Case {
        const char* model;
        const char* exposure;  // Exif program Tv, Canon mode from word 20 = 3 (Av)
        const char* lens;
        const char* extra;
    };
    // The model is compared as a whole and with case: the name ending in 1DS matches, the one
    // ending in 1Ds does not, and a trailing blank is enough to miss. A miss falls back to the
    // Exif program, with 自動 from word 11 = 0 beside it, and loses the focal range and focus mode.
    const Case cases[] = {
        {"Canon EOS D30", "  Av", "  50(28-135)mm  AF", "  Large  C: 0 S: 0 D: 0"},
        {"Canon EOS D60", "  Av", "  50(28-135)mm  AF", "  Large  C: 0 S: 0 D: 0"},
        {"Canon EOS 10D", "  Av", "  50(28-135)mm  AF", "  Large  C: 0 S: 0 D: 0  N"},
        {"Canon EOS-1D", "  Av", "  50(28-135)mm  AF", "  Large"},
        {"Canon EOS-1DS", "  Av", "  50(28-135)mm  AF", "  Large"},
        {"Canon EOS Kiss Digital", "  Av", "  50(28-135)mm  AF", "  Large"},
        {"Canon EOS-1Ds", "  Tv  自動", "  50mm", "  Large"},
        {"Canon EOS D60 ", "  Tv  自動", "  50mm", "  Large"},
        {"Canon EOS DIGITAL REBEL", "  Tv  自動", "  50mm", "  Large"},
    };
    for (const Case& c : cases) {
        const TExifTexts texts =
            ReadCanon(c.model, {{20, 3}, {23, 135}, {24, 28}},
                      [](TExifFile& f) { f.Exif().ShortValue(0x8822, 4).Ratio(0x920A, 50, 1); });
        EXPECT_EQ(texts.Exposure, c.exposure) << c.model;
        EXPECT_EQ(texts.Lens, c.lens) << c.model;
        EXPECT_EQ(texts.Extra, c.extra) << c.model;
    }
}

TEST_P(CanonReader, ShootingAndExposureModes) {
    struct Case {
        std::uint16_t word11, word20;
        const char* mode;
    };
    // Word 20 = 5 gives A-DEP although word 11 = 1 has no text of its own, while word 20 = 6 has
    // no name and leaves 風景 from word 11 = 2.
    const Case cases[] = {
        {0, 3, "Av"},   {0, 0, "自動"},     {1, 0, ""},      {2, 0, "風景"},      {5, 0, "夜景"},
        {8, 0, "人物"}, {9, 0, "スポーツ"}, {10, 0, "接写"}, {15, 0, "発光禁止"}, {0, 1, "P-AE"},
        {0, 2, "Tv"},   {0, 4, "Man"},      {1, 5, "A-DEP"}, {2, 6, "風景"},
    };
    for (const Case& c : cases) {
        const TExifTexts texts = ReadCanon("Canon EOS D60", {{11, c.word11}, {20, c.word20}});
        EXPECT_EQ(texts.Exposure, c.mode[0] ? std::string("  ") + c.mode : "")
            << c.word11 << "/" << c.word20;
    }
}

TEST_P(CanonReader, SizeAndQuality) {
    struct Case {
        std::uint16_t size, quality;
        const char* text;
    };
    // Size and quality are looked up apart. A size without a name still leaves the hyphen and the
    // quality, 7/5 giving -SFine; a quality without a name drops the hyphen too, 2/4 giving Small.
    const Case cases[] = {
        {0, 3, "Large-Fine"},    {7, 5, "-SFine"}, {2, 4, "Small"},
        {1, 2, "Middle-Normal"}, {9, 9, ""},
    };
    for (const Case& c : cases) {
        const TExifTexts texts = ReadCanon("Canon EOS-1D", {{10, c.size}, {3, c.quality}});
        EXPECT_EQ(texts.Extra, c.text[0] ? std::string("  ") + c.text : "")
            << c.size << "/" << c.quality;
    }
}

TEST_P(CanonReader, FocalRange) {
    const auto withFocal = [](TExifFile& f) { f.Exif().Ratio(0x920A, 50, 1); };
    EXPECT_EQ(ReadCanon("Canon EOS D60", {{24, 28}, {23, 135}}, withFocal).Lens,
              "  50(28-135)mm  AF");
    // Equal ends, here 50 and 50, leave the bracket out.
    EXPECT_EQ(ReadCanon("Canon EOS D60", {{24, 50}, {23, 50}}, withFocal).Lens, "  50mm  AF");
    EXPECT_EQ(ReadCanon("Canon EOS D60", {{24, 28}, {23, 135}}).Lens, "  (28-135)mm  AF");
    // The words are taken as unsigned and in their stored order: 65535 does not become -1, and a
    // short end above the long one is not swapped.
    EXPECT_EQ(ReadCanon("Canon EOS D60", {{24, 65535}, {23, 0}}).Lens, "  (65535-0)mm  AF");

    // An EOS model without camera settings keeps the number without unit.
    TExifFile noSettings(BigEndian());
    noSettings.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS D60");
    noSettings.Exif().Ratio(0x920A, 28, 1);
    EXPECT_EQ(Read(noSettings).Lens, "  28");
}

TEST_P(CanonReader, FocusAndMeteringModes) {
    const std::pair<std::uint16_t, const char*> focus[] = {
        {0, "AF"}, {1, "AIS"}, {2, "AIF"}, {3, "Man"}, {4, ""}};
    // With equal ends and no Exif focal length, number and range are both missing, but the unit is
    // still written, hence the bare mm.
    for (const auto& [word, text] : focus)
        EXPECT_EQ(ReadCanon("Canon EOS-1D", {{7, word}, {23, 50}, {24, 50}}).Lens,
                  std::string("  mm") + (text[0] ? std::string("  ") + text : ""))
            << word;
    const std::pair<std::uint16_t, const char*> metering[] = {
        {3, "評価"}, {4, "部分"}, {5, "中央"}, {0, ""}, {1, ""}};
    // Word 11 = 1 silences the mode; its default 0 would put 自動 in front of the metering text.
    for (const auto& [word, text] : metering)
        EXPECT_EQ(ReadCanon("Canon EOS-1D", {{11, 1}, {17, word}}).Exposure,
                  text[0] ? std::string("  ") + text : "")
            << word;
}

TEST_P(CanonReader, PictureParameters) {
    struct Case {
        const char* model;
        std::uint16_t contrast, sharpness, saturation, tone;
        const char* text;
    };
    // The words are signed, 0xFFFF being -1. An unknown value drops its own item alone: 7, 1, 9, 3
    // leaves S:+1 with the blank that belongs to it. A colour tone of zero is set off by two
    // blanks as N, the others by one, positive as Y and negative as R.
    const Case cases[] = {
        {"Canon EOS D30", 0, 1, 0xFFFF, 0, "C: 0 S:+1 D:-1"},
        {"Canon EOS 10D", 0, 0, 0, 0, "C: 0 S: 0 D: 0  N"},
        {"Canon EOS 10D", 2, 0xFFFE, 1, 1, "C:+2 S:-2 D:+1 Y1"},
        {"Canon EOS 10D", 1, 2, 0xFFFE, 2, "C:+1 S:+2 D:-2 Y2"},
        {"Canon EOS 10D", 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, "C:-1 S:-1 D:-1 R1"},
        {"Canon EOS 10D", 0, 0, 0, 0xFFFE, "C: 0 S: 0 D: 0 R2"},
        {"Canon EOS 10D", 7, 1, 9, 3, " S:+1"},
        {"Canon EOS D60", 0, 0, 0, 1, "C: 0 S: 0 D: 0"},  // no colour tone but on the 10D
        {"Canon EOS-1D", 1, 1, 1, 1, ""},
    };
    for (const Case& c : cases) {
        const TExifTexts texts = ReadCanon(
            c.model,
            {{10, 9}, {13, c.contrast}, {15, c.sharpness}, {14, c.saturation}, {42, c.tone}});
        EXPECT_EQ(texts.Extra, c.text[0] ? std::string("  ") + c.text : "")
            << c.model << " " << c.text;
    }
}

TEST_P(CanonReader, TenDFlashComesFromTheCameraSettings) {
    const auto flashFired = [](TExifFile& f) { f.Exif().ShortValue(0x9209, 1); };
    // Size, quality and parameters outside their tables, so that only the flash shows.
    const auto quiet = [](std::uint16_t flash) {
        return TWords{{10, 9}, {13, 9}, {14, 9}, {15, 9}, {42, 9}, {29, flash}};
    };
    // The Exif flash of 1 does not show because word 29 = 0 overrides it; in the next call word 29
    // = 2 shows the flash without any Exif value.
    EXPECT_EQ(ReadCanon("Canon EOS 10D", quiet(0), flashFired).Extra, "");
    EXPECT_EQ(ReadCanon("Canon EOS 10D", quiet(2)).Extra, "  発光");
    // Other models keep the Exif flash and ignore word 29.
    EXPECT_EQ(ReadCanon("Canon EOS D60", quiet(0), flashFired).Extra, "  発光");
    EXPECT_EQ(ReadCanon("Canon EOS D60", quiet(1)).Extra, "");
}

TEST_P(CanonReader, WhiteBalance) {
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0, "AWB"},      {1, "晴天"}, {2, "曇天"}, {3, "電球"},   {4, "蛍光灯"}, {5, "ストロボ"},
        {6, "カスタム"}, {7, ""},     {8, "日陰"}, {9, "色温度"}, {10, ""},      {0xFFFF, ""}};
    for (const auto& [word, text] : cases) {
        // Built by hand instead of through CanonFile, whose settings entry would add Large from
        // its zero word 10.
        TExifFile file(BigEndian());
        file.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS-1D");
        file.MakerNote().Shorts(0x0004, ShotInfo(word));
        EXPECT_EQ(Read(file).Extra, text[0] ? std::string("  ") + text : "") << word;
    }
    // Not decoded for other models.
    TExifFile compact(BigEndian());
    compact.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon PowerShot G2");
    compact.MakerNote().Shorts(0x0004, ShotInfo(1));
    EXPECT_EQ(Read(compact).Extra, "");
}

TEST_P(CanonReader, SettingsReadLengthDependsOnTheModelNotTheCount) {
    // 32 words as the last value of the file: enough for the 64 bytes of a
    // D60, too short for the 92 bytes of a 10D.
    for (const char* model : {"Canon EOS D60", "Canon EOS 10D"}) {
        TExifFile file(BigEndian());
        file.Ifd0().Text(0x010F, "Canon").Text(0x0110, model);
        file.MakerNote().Shorts(0x0001, Settings({{10, 2}, {3, 3}}, 32));
        const std::string extra = Read(file).Extra;
        if (std::string(model) == "Canon EOS D60")
            EXPECT_EQ(extra, "  Small-Fine  C: 0 S: 0 D: 0");
        else
            EXPECT_EQ(extra, " ** Exif Error **");
    }
    // A count of 1 still reads the whole block.
    TExifFile file(BigEndian());
    file.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS-1D");
    file.MakerNote().Raw(0x0001, ExifFixture::Short, 1, ExifFixture::TBytes(92, 0));
    EXPECT_EQ(Read(file).Extra, "  Large");
}

TEST_P(CanonReader, UnreadableBlocksSetTheErrorAndTheWalkGoesOn) {
    TExifFile file(BigEndian());
    file.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS 10D");
    file.Exif().Ratio(0x920A, 50, 1).ShortValue(0x9209, 1);
    // Offset 0xFFF0 lies past the end of this small file, so the settings fail, yet the shot info
    // after them is read. Without settings the focal length gets no mm, and the flash text comes
    // from the Exif value.
    file.MakerNote().Field(0x0001, ExifFixture::Short, 46, 0xFFF0).Shorts(0x0004, ShotInfo(2));
    EXPECT_EQ(Read(file),
              (TExifTexts{" Canon EOS 10D", "", "", "  50", "  曇天  発光 ** Exif Error **"}));

    TExifFile badShotInfo(BigEndian());
    badShotInfo.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS-1D");
    badShotInfo.MakerNote()
        .Field(0x0004, ExifFixture::Short, 25, 0xFFF0)
        .Shorts(0x0001, Settings({}));
    EXPECT_EQ(Read(badShotInfo).Extra, "  Large ** Exif Error **");
}

TEST_P(CanonReader, EverySettingsEntryAppliesAgain) {
    // A second camera-settings entry appends the focal range once more.
    TExifFile file(BigEndian());
    file.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS D60");
    file.Exif().Ratio(0x920A, 50, 1);
    // The range is appended, but the size is replaced: Middle from word 10 = 1 gives way to Small
    // from the second entry's 2.
    file.MakerNote()
        .Shorts(0x0001, Settings({{23, 70}, {24, 28}, {10, 1}}))
        .Shorts(0x0001, Settings({{23, 282}, {24, 5}, {10, 2}}));
    const TExifTexts texts = Read(file);
    EXPECT_EQ(texts.Lens, "  50(28-70)mm(5-282)mm  AF");
    EXPECT_EQ(texts.Extra, "  Small  C: 0 S: 0 D: 0");
}

}  // namespace
