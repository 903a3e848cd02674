/*
 * Runs JPEG files made in memory, and camera files from a test folder, through a picture object
 * and compares sizes, pixels, palettes, events and errors with what is expected. Loading reads the
 * header, so the sizes are known at once; the pixels come later, when Bitmap() or DrawingBitmap()
 * asks for them. An option changed in between drops the decoded pixels, so a bitmap has to be
 * fetched again after a change. PatternError compares single pixels with the fixture's pattern,
 * while Pixels brings whole bitmaps to one byte layout so that two of them can be compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "platform/core/Errors.h"
#include "platform/graphics/TJPEGImage.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/JpegLimits.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace {

using JpegFixture::TBytes;

// Largest difference of one channel between a decoded pixel and the fixture's pattern.
int PatternError(const TBitmap& bitmap, int x, int y, int width, int height) {
    // The pattern is computed for the size passed in, so a picture decoded at half scale is
    // compared with the pattern at its own smaller size.
    const JpegFixture::TRgb want = JpegFixture::PatternPixel(x, y, width, height);
    // Three bytes a pixel, blue first: the bitmap must be pf24bit, which callers assert
    // beforehand.
    const unsigned char* p = bitmap.ScanLine(y) + 3 * x;
    return std::max({std::abs(p[0] - want.B), std::abs(p[1] - want.G), std::abs(p[2] - want.R)});
}

// The rows as a 24-bit bitmap holds them; a picture drawn from 32 bits gives
// the same bytes as its 24-bit copy.
std::vector<unsigned char> Pixels(const TBitmap& bitmap) {
    std::vector<unsigned char> bytes;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const unsigned char* row = bitmap.ScanLine(y);
        // Rows that are not 32-bit are copied with their padding, so two bitmaps compare equal
        // only if their padding bytes agree too. For an 8-bit bitmap the bytes are palette
        // indices; the palette itself is not part of the result.
        if (bitmap.PixelFormat() != pf32bit) {
            bytes.insert(bytes.end(), row, row + bitmap.BytesPerLine());
            continue;
        }
        // Drops the fourth byte of each pixel and keeps blue, green and red.
        for (int x = 0; x < bitmap.Width(); ++x)
            bytes.insert(bytes.end(), row + 4 * x, row + 4 * x + 3);
        // Pads the row with zeros to a multiple of four bytes. A width of 33 gives 99 bytes, 99 %
        // 4 = 3, so one is added; a width of 80 gives 240 bytes, and the outer % 4 turns the 4
        // into 0.
        bytes.resize(bytes.size() + (4 - bitmap.Width() * 3 % 4) % 4, 0);
    }
    return bytes;
}

// A picture size and the width and height expected at each reduced scale, in that order.
struct ScaledSizeCase {
    int Width, Height;
    int Half[2], Quarter[2], Eighth[2];
};

class ScaledSizeTest : public testing::TestWithParam<ScaledSizeCase> {};

TEST_P(ScaledSizeTest, EachSideIsDividedAndRoundedUpWithoutDecoding) {
    const ScaledSizeCase& c = GetParam();
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(JpegFixture::Make(c.Width, c.Height));
    const std::pair<TJPEGScale, const int*> scales[] = {
        {jsHalf, c.Half}, {jsQuarter, c.Quarter}, {jsEighth, c.Eighth}};
    EXPECT_EQ(jpeg.Width(), c.Width);
    EXPECT_EQ(jpeg.Height(), c.Height);
    for (const auto& [scale, size] : scales) {
        jpeg.SetScale(scale);
        EXPECT_EQ(jpeg.Width(), size[0]) << "scale " << scale;
        EXPECT_EQ(jpeg.Height(), size[1]) << "scale " << scale;
    }
    // All the sizes above came from the header: asking for them, even at a new scale, must not
    // start a decode.
    EXPECT_FALSE(jpeg.Decoded());
}

// Apart from the first, the cases have sides that do not divide evenly: 1601 / 8 = 200.125 gives
// 201, and 100 / 8 = 12.5 gives 13. A side of 1 stays 1 at every scale and must not fall to 0.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaledSizeTest,
    testing::Values(ScaledSizeCase{2048, 1536, {1024, 768}, {512, 384}, {256, 192}},
                    ScaledSizeCase{1601, 1201, {801, 601}, {401, 301}, {201, 151}},
                    ScaledSizeCase{257, 100, {129, 50}, {65, 25}, {33, 13}},
                    ScaledSizeCase{17, 9, {9, 5}, {5, 3}, {3, 2}},
                    ScaledSizeCase{1, 1, {1, 1}, {1, 1}, {1, 1}}));

TEST(TJPEGImageTest, DecodesAtTheScaleTo24BitBlueGreenRed) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(JpegFixture::Make(160, 96));
    for (TJPEGScale scale : {jsFullSize, jsHalf}) {
        jpeg.SetScale(scale);
        // Fetched anew in each round, since SetScale drops the pixels of the round before.
        const TBitmap* bitmap = jpeg.Bitmap();
        ASSERT_EQ(bitmap->PixelFormat(), pf24bit);
        ASSERT_EQ(bitmap->Width(), jpeg.Width());
        ASSERT_EQ(bitmap->Height(), jpeg.Height());
        const int w = bitmap->Width(), h = bitmap->Height();
        // Four points two pixels in from the corners, and the centre. At half scale the picture is
        // 80 x 48, so they run from (2, 2) to (77, 45). JPEG is lossy, hence the tolerance of 12
        // per channel.
        for (auto [x, y] :
             {std::pair{2, 2}, {w - 3, 2}, {2, h - 3}, {w - 3, h - 3}, {w / 2, h / 2}})
            EXPECT_LE(PatternError(*bitmap, x, y, w, h), 12)
                << "scale " << scale << " at " << x << "," << y;
    }
}

// Grey output: 8 bits, a palette of at most 236 grey levels rising with the
// index, for a colour file and for a one-component file alike, baseline or
// progressive (scan by scan, where libjpeg makes the palette only when the
// first scan is put out).
TEST(TJPEGImageTest, GreyDisplayGivesAtMost236RisingGreyLevels) {
    const struct {
        bool GreyFile, Progressive;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "grey file " << c.GreyFile << ", progressive " << c.Progressive);
        JpegFixture::TKind kind;
        kind.Width = 512;
        kind.Height = 256;
        kind.Grey = c.GreyFile;
        kind.Progressive = c.Progressive;
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(JpegFixture::Make(kind));
        jpeg.SetProgressiveDisplay(c.Progressive);
        jpeg.SetGrayscale(true);
        const TBitmap* bitmap = jpeg.Bitmap();
        ASSERT_EQ(bitmap->PixelFormat(), pf8bit);
        const std::vector<TColor>& palette = bitmap->Palette();
        ASSERT_LE(palette.size(), 236u);
        ASSERT_GE(palette.size(), 200u);  // the quantiser uses the levels it was given
        // Equal channels make each entry a grey, and strictly rising values rule out duplicates,
        // so a higher index means a brighter pixel.
        for (std::size_t i = 0; i < palette.size(); ++i) {
            EXPECT_EQ(GetRValue(palette[i]), GetGValue(palette[i]));
            EXPECT_EQ(GetRValue(palette[i]), GetBValue(palette[i]));
            if (i > 0) {
                EXPECT_GT(GetRValue(palette[i]), GetRValue(palette[i - 1]));
            }
        }
        // Collects the palette indices that occur in the picture. The set is sorted, so its last
        // element is the highest index and must lie inside the palette; the count shows that the
        // picture was not flattened to a few levels.
        std::set<unsigned char> used;
        for (int y = 0; y < bitmap->Height(); ++y)
            used.insert(bitmap->ScanLine(y), bitmap->ScanLine(y) + bitmap->Width());
        EXPECT_LT(*used.rbegin(), palette.size());
        EXPECT_GT(used.size(), 100u);
    }
}

TEST(TJPEGImageTest, OneComponentFileDecodesTo8BitsInColourDisplay) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(JpegFixture::Make(64, 32, /*grey=*/true));
    EXPECT_TRUE(jpeg.GrayscaleEncoding());
    const TBitmap* bitmap = jpeg.Bitmap();
    ASSERT_EQ(bitmap->PixelFormat(), pf8bit);
    // Without the grayscale option a one-component file gets the full 256 entries, with entry i
    // being grey i. The byte in a row is therefore the grey level itself and can be compared with
    // the pattern without a palette lookup.
    ASSERT_EQ(bitmap->Palette().size(), 256u);
    EXPECT_EQ(bitmap->Palette()[200], RGB(200, 200, 200));
    const int want = JpegFixture::PatternGrey(40, 20, 64, 32);
    EXPECT_NEAR(bitmap->ScanLine(20)[40], want, 8);
}

// These inputs fail before any scan is reached, so LoadFromBytes itself throws. A good picture is
// loaded first to show that a failed load replaces neither the size nor the data that Bitmap()
// decodes afterwards.
TEST(TJPEGImageTest, RejectedPictureRaisesInvalidGraphicAndKeepsThePreviousOne) {
    const TBytes good = JpegFixture::Make(40, 30);
    const TBytes rejected[] = {
        TBytes{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'},
        JpegFixture::Truncated(good, 2),    // SOI only
        JpegFixture::Truncated(good, 100),  // cut inside the tables, before any scan
    };
    for (const TBytes& bytes : rejected) {
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(good);
        EXPECT_THROW(jpeg.LoadFromBytes(bytes), EInvalidGraphic) << bytes.size() << " bytes";
        EXPECT_EQ(jpeg.Width(), 40);
        EXPECT_EQ(jpeg.Bitmap()->Width(), 40);
    }
}

TEST(TJPEGImageTest, ErrorFoundOnlyByTheDecodeIsAnInvalidGraphicToo) {
    // The damage sits in the last scan of a progressive file, behind an intact header. Loading
    // therefore succeeds and reports the width, and the error appears only when the pixels are
    // asked for.
    const TBytes broken = JpegFixture::BreakLastScan(JpegFixture::Make(64, 48, false, true));
    // Both ways of decoding, in one go and scan by scan, must end in the same exception.
    for (bool progressiveDisplay : {false, true}) {
        TJPEGImage jpeg;
        ASSERT_NO_THROW(jpeg.LoadFromBytes(broken));
        EXPECT_EQ(jpeg.Width(), 64);
        jpeg.SetProgressiveDisplay(progressiveDisplay);
        EXPECT_THROW(jpeg.Bitmap(), EInvalidGraphic);
        EXPECT_FALSE(jpeg.Decoded());
        EXPECT_THROW(jpeg.Bitmap(), EInvalidGraphic);  // and again: nothing half-made was kept
    }
}

// Unlike damaged data, a file that merely ends early is a warning to libjpeg, which carries on to
// the end of the picture. The bitmap must keep the full 120 x 80 even though a third of the bytes
// is gone.
TEST(TJPEGImageTest, PictureCutInItsScanDecodesWholeWithoutAnError) {
    for (bool progressive : {false, true}) {
        const TBytes whole = JpegFixture::Make(120, 80, false, progressive);
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(JpegFixture::Truncated(whole, whole.size() * 2 / 3));
        jpeg.SetProgressiveDisplay(true);
        const TBitmap* bitmap = nullptr;
        ASSERT_NO_THROW(bitmap = jpeg.Bitmap()) << "progressive " << progressive;
        EXPECT_EQ(bitmap->Width(), 120);
        EXPECT_EQ(bitmap->Height(), 80);
    }
}

// Every cut and a run of damaged bytes either loads and decodes or raises
// EInvalidGraphic; nothing else escapes and nothing crashes.
TEST(TJPEGImageTest, CutOrDamagedFilesOnlyEverRaiseInvalidGraphic) {
    for (bool progressive : {false, true}) {
        const TBytes whole = JpegFixture::Make(48, 40, false, progressive);
        std::vector<TBytes> variants;
        // Starts at 0, so the zero-byte input is among the variants.
        for (std::size_t keep = 0; keep < whole.size(); keep += 37)
            variants.push_back(JpegFixture::Truncated(whole, keep));
        // The bound at + 8 < size keeps all eight damaged bytes inside the file.
        for (std::size_t at = 20; at + 8 < whole.size(); at += 53) {
            TBytes damaged = whole;
            // Every byte really changes: v * 31 + 7 differs from v by 30 * v + 7, which is odd and
            // so never 0 modulo 256. For example 0 becomes 7 and 255 becomes 232.
            for (std::size_t i = at; i < at + 8; ++i)
                damaged[i] = static_cast<unsigned char>(damaged[i] * 31 + 7);
            variants.push_back(damaged);
        }
        for (const TBytes& bytes : variants) {
            TJPEGImage jpeg;
            jpeg.SetProgressiveDisplay(true);
            // Only EInvalidGraphic is caught; an exception of another type leaves the test body
            // and fails the test.
            try {
                jpeg.LoadFromBytes(bytes);
                jpeg.Bitmap();
            } catch (const EInvalidGraphic&) {
            }
        }
    }
}

// No bytes at all is not an error, unlike a file of wrong bytes. The two accessors differ here:
// Bitmap() gives an empty bitmap that may be dereferenced, DrawingBitmap() gives null.
TEST(TJPEGImageTest, ZeroByteFileLoadsAsAnEmptyPicture) {
    TempFolder folder;
    const std::string path = folder.MakeFile("empty.jpg", "");
    TJPEGImage jpeg;
    ASSERT_NO_THROW(jpeg.LoadFromFile(path));
    EXPECT_TRUE(jpeg.Empty());
    EXPECT_EQ(jpeg.Width(), 0);
    EXPECT_EQ(jpeg.Height(), 0);
    jpeg.SetScale(jsEighth);
    EXPECT_EQ(jpeg.Width(), 0);
    EXPECT_TRUE(jpeg.Bitmap()->Empty());
    EXPECT_EQ(jpeg.DrawingBitmap(), nullptr);
}

// A file that cannot be opened raises another exception type than one with bad contents, so
// callers can tell the two apart. The object stays usable and loads the next file.
TEST(TJPEGImageTest, FileThatCannotBeReadIsAnInputOutputError) {
    TempFolder folder;
    TJPEGImage jpeg;
    EXPECT_THROW(jpeg.LoadFromFile(folder.PathOf("missing.jpg")), EInOutError);
    JpegFixture::Save(folder.PathOf("a.jpg"), JpegFixture::Make(30, 20));
    jpeg.LoadFromFile(folder.PathOf("a.jpg"));
    EXPECT_EQ(jpeg.Width(), 30);
}

struct OptionCase {
    const char* Name;
    std::function<void(TJPEGImage&)> Change;
};

// Changing any option drops the decoded pixels (and tells the picture);
// setting the value already in force keeps them.
TEST(TJPEGImageTest, ChangingAnOptionDropsTheDecodedPixels) {
    // Each value must differ from the default of a new picture; otherwise the first call would
    // change nothing and the count would stay 0.
    const OptionCase cases[] = {
        {"PixelFormat", [](TJPEGImage& j) { j.SetPixelFormat(jf8Bit); }},
        {"Scale", [](TJPEGImage& j) { j.SetScale(jsQuarter); }},
        {"Grayscale", [](TJPEGImage& j) { j.SetGrayscale(true); }},
        {"Performance", [](TJPEGImage& j) { j.SetPerformance(jpBestSpeed); }},
        {"ProgressiveDisplay", [](TJPEGImage& j) { j.SetProgressiveDisplay(true); }},
        {"Smoothing", [](TJPEGImage& j) { j.SetSmoothing(false); }},
    };
    const TBytes bytes = JpegFixture::Make(64, 64);
    for (const OptionCase& c : cases) {
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(bytes);
        int changes = 0;
        // Attached after loading, so that the counter covers just the option calls and the
        // decodes. Its final value of 1 also shows that decoding does not raise OnChange.
        jpeg.OnChange = [&](TObject*) { ++changes; };
        jpeg.Bitmap();
        c.Change(jpeg);
        EXPECT_FALSE(jpeg.Decoded()) << c.Name;
        EXPECT_EQ(changes, 1) << c.Name;
        // Decodes again under the new option, so that there are pixels for the repeated call to
        // keep.
        jpeg.Bitmap();
        c.Change(jpeg);
        EXPECT_TRUE(jpeg.Decoded()) << c.Name << " set again to the same value";
        EXPECT_EQ(changes, 1) << c.Name;
    }
}

// The full-size pixels decoded first must not be reused. Both options set afterwards show in the
// result: 64 / 8 = 8 pixels wide, and 8 bits for grey.
TEST(TJPEGImageTest, DecodesWithTheOptionsInForceWhenDrawn) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(JpegFixture::Make(64, 64));
    jpeg.Bitmap();
    jpeg.SetScale(jsEighth);
    jpeg.SetGrayscale(true);
    const TBitmap* bitmap = jpeg.DrawingBitmap();
    EXPECT_EQ(bitmap->Width(), 8);
    EXPECT_EQ(bitmap->PixelFormat(), pf8bit);
}

// What one decode reported: the number of psRunning events and a copy of the picture at each of
// them.
struct ScanLog {
    int Running = 0;
    std::vector<std::vector<unsigned char>> Frames;
};

// Hooks the progress event and then calls Bitmap(), which decodes before it returns, so the log is
// complete by then. The picture must not be decoded yet, or no events would come.
ScanLog DecodeProgressive(TJPEGImage& jpeg) {
    ScanLog log;
    jpeg.OnProgress = [&](TObject*, TProgressStage stage, int, bool redrawNow) {
        if (stage != psRunning) return;
        ++log.Running;
        EXPECT_TRUE(redrawNow);
        // Drawing during the decode shows the picture as far as it has come.
        TBitmap* partial = jpeg.DrawingBitmap();
        EXPECT_NE(partial, nullptr);
        // Pixels copies the bytes, so a stored frame stays as it was while later scans refine the
        // picture.
        if (partial) log.Frames.push_back(Pixels(*partial));
    };
    jpeg.Bitmap();
    return log;
}

TEST(TJPEGImageTest, ProgressiveFileRefinesThePictureScanByScan) {
    ScopedJpegLimits limits;
    limits.FrameInterval({});  // no frame is skipped, however fast the scans come
    const TBytes bytes = JpegFixture::Make(96, 64, false, true);
    const int scans = JpegFixture::ScanCount(bytes);
    ASSERT_GT(scans, 2);
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(bytes);
    EXPECT_TRUE(jpeg.ProgressiveEncoding());
    jpeg.SetProgressiveDisplay(true);
    const ScanLog log = DecodeProgressive(jpeg);
    EXPECT_EQ(log.Running, scans);
    ASSERT_FALSE(log.Frames.empty());
    // The first scan already covers the whole picture, down to its last row.
    const TBitmap& final = *jpeg.Bitmap();
    // Offset of the last row. With 96 x 64 pixels a row has 288 bytes, so it starts at 63 * 288 =
    // 18144; the red of the right edge is at 18144 + 3 * 95 + 2 = 18431, the last byte of the
    // frame.
    const std::size_t lastRow = static_cast<std::size_t>(final.Height() - 1) * final.BytesPerLine();
    EXPECT_GT(log.Frames.front()[lastRow + 3 * (final.Width() - 1) + 2],
              100);  // red of the right edge
    EXPECT_NE(log.Frames.front(), log.Frames.back());
    EXPECT_EQ(log.Frames.back(), Pixels(final));

    // The same file decoded in one go must end in identical pixels: the option changes the way
    // there, not the result.
    TJPEGImage plain;
    plain.LoadFromBytes(bytes);
    EXPECT_EQ(Pixels(*plain.Bitmap()), Pixels(final));
}

// Both conditions are needed, a progressive file and the option. Each half of the test leaves one
// of them out and expects no running event.
TEST(TJPEGImageTest, NoScanByScanDecodeWithoutTheOptionOrForABaselineFile) {
    TJPEGImage progressiveOff;
    progressiveOff.LoadFromBytes(JpegFixture::Make(32, 32, false, true));
    EXPECT_EQ(DecodeProgressive(progressiveOff).Running, 0);
    TJPEGImage baseline;
    baseline.LoadFromBytes(JpegFixture::Make(32, 32));
    baseline.SetProgressiveDisplay(true);
    EXPECT_FALSE(baseline.ProgressiveEncoding());
    EXPECT_EQ(DecodeProgressive(baseline).Running, 0);
}

// An option changed from the progress event (a handler that ran while the
// picture was shown scan by scan) must not leave stale pixels behind.
TEST(TJPEGImageTest, OptionChangedDuringTheDecodeIsHonoured) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(JpegFixture::Make(64, 64, false, true));
    jpeg.SetProgressiveDisplay(true);
    // Asks for half scale at every scan, but only the first call changes anything; the later ones
    // set the value in force. The decode began at 64 pixels, yet Bitmap() must return the 32 of
    // the new scale.
    jpeg.OnProgress = [&](TObject*, TProgressStage stage, int, bool) {
        if (stage == psRunning) jpeg.SetScale(jsHalf);
    };
    EXPECT_EQ(jpeg.Bitmap()->Width(), 32);
}

TEST(TJPEGImageTest, BitmapCopyOfAJpegIsItsDecodedPicture) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(JpegFixture::Make(80, 60));
    jpeg.SetScale(jsQuarter);
    TBitmap copy;
    copy.Assign(&jpeg);
    EXPECT_EQ(copy.Width(), 20);
    EXPECT_EQ(copy.Height(), 15);
    EXPECT_EQ(Pixels(copy), Pixels(*jpeg.Bitmap()));
}

}  // namespace

namespace {

// The real camera files: each loads, reports its scaled sizes from the
// header, and decodes at 1/8 in colour and in grey.
TEST(TJPEGImageRealFilesTest, CameraFilesLoadAndDecode) {
    const std::filesystem::path folder(TestDataFolder());
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no camera files at " << folder;
    // Files with these names must have exactly this size; other files in the folder go through the
    // remaining checks only.
    const std::map<std::string, std::pair<int, int>> known = {
        {"canon-eos-1ds.jpg", {4064, 2704}},
        {"nikon-d100.jpg", {3008, 2000}},
        {"canon-powershot-g2.jpg", {2272, 1704}},
        {"canon-eos-300d-tiny.jpg", {8, 8}},
    };
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The comparison is case-sensitive, so a name ending in .JPG is passed over.
        if (entry.path().extension() != ".jpg") continue;
        ++files;
        const std::string name = entry.path().filename().string();
        TJPEGImage jpeg;
        ASSERT_NO_THROW(jpeg.LoadFromFile(entry.path().string())) << name;
        const int w = jpeg.Width(), h = jpeg.Height();
        if (known.count(name)) {
            EXPECT_EQ(std::make_pair(w, h), known.at(name)) << name;
        }
        jpeg.SetScale(jsEighth);
        // Integer form of rounding up: 8 gives 15 / 8 = 1, and 2704 gives 2711 / 8 = 338.
        EXPECT_EQ(jpeg.Width(), (w + 7) / 8) << name;
        EXPECT_EQ(jpeg.Height(), (h + 7) / 8) << name;
        EXPECT_EQ(jpeg.Bitmap()->PixelFormat(), jpeg.GrayscaleEncoding() ? pf8bit : pf24bit)
            << name;
        EXPECT_EQ(jpeg.Bitmap()->Width(), jpeg.Width()) << name;
        jpeg.SetGrayscale(true);
        EXPECT_LE(jpeg.Bitmap()->Palette().size(), 236u) << name;
    }
    // Guards against a folder without a matching file, where the loop would check nothing and the
    // test would still pass.
    EXPECT_GT(files, 0);
}

}  // namespace

namespace {

TEST(TJPEGImageTest, ColourIsDecodedInTheLayoutTheScreenDrawsAndGivenOutIn24Bits) {
    // A width of 33 makes the 24-bit rows need a padding byte, so the comparisons below cover the
    // padding as well.
    const TBytes bytes = JpegFixture::Make(33, 17);
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(bytes);
    TBitmap* drawn = jpeg.DrawingBitmap();
    ASSERT_EQ(drawn->PixelFormat(), pf32bit);
    for (int y = 0; y < drawn->Height(); ++y)
        for (int x = 0; x < drawn->Width(); ++x) ASSERT_EQ(drawn->ScanLine(y)[4 * x + 3], 255);
    // The 32-bit bitmap is read again below, so making the 24-bit one must leave it alive and
    // unchanged.
    TBitmap* given = jpeg.Bitmap();
    EXPECT_EQ(given->PixelFormat(), pf24bit);
    // A reference decoded straight to 24 bits with the same options, independent of the picture's
    // own conversion.
    const std::unique_ptr<TBitmap> direct = DecodeJpeg(bytes, jpeg.DecodeOptions());
    ASSERT_EQ(direct->PixelFormat(), pf24bit);
    EXPECT_EQ(Pixels(*given), Pixels(*direct));
    EXPECT_EQ(Pixels(*drawn), Pixels(*direct));
    EXPECT_EQ(drawn->PixelColor(32, 16), given->PixelColor(32, 16));
}

}  // namespace
