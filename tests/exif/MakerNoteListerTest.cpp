/*
 * Builds small EXIF files in memory, writes them to a temporary folder and compares the text that
 * ListCanonMakerNote makes of the maker note with the string expected. That text is a run of
 * entries, each a head [tag:type:count] with its values right behind it. Built files usually go
 * through List in the fixture, which also watches for descriptors left open. The parameterised
 * suites feed it tables of models, entries and damaged files in both byte orders. A last suite
 * reads real camera files from the test data folder and is skipped when there are none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "exif/MakerNoteLister.h"
#include "platform/core/Errors.h"
#include "tests/support/ExifFixture.h"
#include "tests/support/TestData.h"

namespace {

using ExifFixture::TBytes;
using ExifFixture::TDirectory;
using ExifFixture::TExifFile;
using MakerNoteLister::ListCanonMakerNote;

constexpr std::uint16_t ModelTag = 0x0110;
// As an offset this is 1048560, far beyond the end of the files built here, so reading values from
// it must fail while the head of the entry stays well formed.
constexpr std::uint32_t PastTheEnd = 0xFFFF0;

// The iterator holds a descriptor of its own while it walks the folder, and that one is counted
// too. It cancels out when two counts are compared, but the number alone is one too high. Needs
// the Linux /proc.
std::size_t OpenFileCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// "     1,     2, ..." for the values 1..n, as a SHORT entry renders them.
std::string CountingShorts(std::size_t n) {
    std::string text;
    char digits[16];
    for (std::size_t i = 1; i <= n; ++i) {
        std::snprintf(digits, sizeof digits, "%6zu", i);
        if (i > 1) text += ',';
        text += digits;
    }
    return text;
}

std::vector<std::uint16_t> CountingValues(std::size_t n) {
    std::vector<std::uint16_t> values;
    for (std::size_t i = 1; i <= n; ++i) values.push_back(static_cast<std::uint16_t>(i));
    return values;
}

class MakerNoteListerTest : public ::testing::Test {
protected:
    // Lists the file in a fresh call, starting from a text that must be replaced,
    // and checks that no file was left open.
    std::string List(const TBytes& bytes) {
        const std::string path = folder_.File("note.jpg");
        ExifFixture::WriteBytes(path, bytes);
        const std::size_t openBefore = OpenFileCount();
        // Not empty on purpose: many cases expect an empty result, and a lister that returned
        // without touching the text would pass them if it began empty.
        std::string text = "previous text";
        ListCanonMakerNote(path, text);
        EXPECT_EQ(OpenFileCount(), openBefore) << "file left open";
        return text;
    }
    std::string List(const TExifFile& file) { return List(file.Build()); }

    // A file of a listed model whose maker note is filled by fill.
    static TExifFile ListedFile(bool bigEndian, const std::function<void(TDirectory&)>& fill) {
        // The model goes into IFD0 alone, because a Model entry in the Exif IFD would decide
        // instead (see ExifIfdDecidesAgainst below).
        TExifFile file(bigEndian);
        file.Ifd0().Text(0x010F, "Canon").Text(ModelTag, "Canon EOS D30");
        file.UseMakerNote();
        fill(file.MakerNote());
        return file;
    }

    ExifFixture::TTempFolder folder_;
};

// Pins both number formats. A SHORT is padded to six characters, and so is a LONG, but 1234567 has
// seven digits and is written in full, right behind the bracket.
TEST_F(MakerNoteListerTest, RendersEntriesOneAfterTheOtherInBothByteOrders) {
    for (bool bigEndian : {false, true}) {
        const TExifFile file = ListedFile(bigEndian, [](TDirectory& note) {
            note.Shorts(1, {5, 1000, 2}).LongValue(8, 1234567);
        });
        EXPECT_EQ(List(file), "[1:3:3]     5,  1000,     2[8:4:1]1234567") << bigEndian;
    }
}

// One row of the model table. A null pointer writes no entry, while an empty text writes one that
// holds just its NUL. Count applies to both texts: 32 pads "Canon EOS D60" with NULs, and 12 cuts
// the 13 characters of "Canon EOS D30" to "Canon EOS D3" with no NUL behind it.
struct TModelCase {
    const char* Name;
    const char* Ifd0Model;  // nullptr: no Model entry there
    const char* ExifModel;
    std::uint32_t Count;  // 0: the text and its NUL
    bool Listed;
};

void PrintTo(const TModelCase& c, std::ostream* out) { *out << c.Name; }

// A case that fills a directory or a file and the text it should list.
template <typename Target>
struct TFillCase {
    const char* Name;
    // Run once for each byte order, so it must fill a fresh target the same way both times.
    std::function<void(Target&)> Fill;
    std::string Expected;
};
template <typename Target>
void PrintTo(const TFillCase<Target>& c, std::ostream* out) {
    *out << c.Name;
}
using TEntryCase = TFillCase<TDirectory>;
using TBrokenCase = TFillCase<TExifFile>;

// Generic, so that one name generator fits all the tables. gtest wants names that are unique
// within a suite and made of letters, digits and underscores, which limits what Name may hold.
const auto CaseName = [](const auto& info) { return std::string(info.param.Name); };

class MakerNoteListerModelTest : public MakerNoteListerTest,
                                 public ::testing::WithParamInterface<TModelCase> {};

// The model must match one of three names to the letter, with case and blanks counted, and ends at
// its first NUL. If both directories hold a Model, the one in the Exif IFD decides, even when it
// is empty: EmptyModelLast has a listed name in IFD0 and still gives nothing.
TEST_P(MakerNoteListerModelTest, OnlyTheThreeModelsAreListed) {
    const TModelCase& c = GetParam();
    for (bool bigEndian : {false, true}) {
        TExifFile file(bigEndian);
        file.Ifd0().Text(0x010F, "Canon");
        if (c.Ifd0Model != nullptr) file.Ifd0().Text(ModelTag, c.Ifd0Model, c.Count);
        if (c.ExifModel != nullptr) file.Exif().Text(ModelTag, c.ExifModel, c.Count);
        // The note holds the same good entry in each row, so an empty listing comes from the
        // model.
        file.MakerNote().ShortValue(1, 42);
        EXPECT_EQ(List(file), c.Listed ? "[1:3:1]    42" : "") << bigEndian;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MakerNoteLister, MakerNoteListerModelTest,
    ::testing::Values(TModelCase{"D30", "Canon EOS D30", nullptr, 0, true},
                      TModelCase{"D60", "Canon EOS D60", nullptr, 0, true},
                      TModelCase{"TenD", "Canon EOS 10D", nullptr, 0, true},
                      TModelCase{"InTheExifIfd", nullptr, "Canon EOS 10D", 0, true},
                      TModelCase{"NulPadding", "Canon EOS D60", nullptr, 32, true},
                      TModelCase{"LowerCase", "canon eos d30", nullptr, 0, false},
                      TModelCase{"UpperCase", "CANON EOS 10D", nullptr, 0, false},
                      TModelCase{"TrailingSpace", "Canon EOS D30 ", nullptr, 0, false},
                      TModelCase{"LeadingSpace", " Canon EOS D30", nullptr, 0, false},
                      TModelCase{"Prefix", "Canon EOS D3", nullptr, 0, false},
                      TModelCase{"CutByCount", "Canon EOS D30", nullptr, 12, false},
                      TModelCase{"OtherEos", "Canon EOS-1D", nullptr, 0, false},
                      TModelCase{"Rebel", "Canon EOS DIGITAL REBEL", nullptr, 0, false},
                      TModelCase{"Compact", "Canon PowerShot G2", nullptr, 0, false},
                      TModelCase{"NoModel", nullptr, nullptr, 0, false},
                      TModelCase{"ExifIfdDecidesAgainst", "Canon EOS D30", "Canon EOS-1D", 0,
                                 false},
                      TModelCase{"ExifIfdDecidesFor", "Canon EOS-1D", "Canon EOS D60", 0, true},
                      TModelCase{"EmptyModelLast", "Canon EOS D30", "", 0, false}),
    CaseName);

class MakerNoteListerEntryTest : public MakerNoteListerTest,
                                 public ::testing::WithParamInterface<TEntryCase> {};

// Each entry is followed by a LONG, which shows that the next entry's "[" comes
// right behind the value part and that the walk went on.
TEST_P(MakerNoteListerEntryTest, RendersTheSameInBothByteOrders) {
    const TEntryCase& c = GetParam();
    for (bool bigEndian : {false, true}) {
        const TExifFile file = ListedFile(bigEndian, [&](TDirectory& note) {
            c.Fill(note);
            note.LongValue(99, 7);
        });
        EXPECT_EQ(List(file), c.Expected + "[99:4:1]     7") << (bigEndian ? "MM" : "II");
    }
}

// Text is shown up to its first NUL or 256 characters and then gets one blank, even with nothing
// to show: "IMG" has count 4 and gives "IMG ", count 0 gives just the blank. A LONG is shown as
// the number in the entry's value field; with count 2 that field is the offset, so 0x1234 comes
// out as 4660. The head shows the stored count, such as 300, not how many values follow.
INSTANTIATE_TEST_SUITE_P(
    MakerNoteLister, MakerNoteListerEntryTest,
    ::testing::Values(
        TEntryCase{"ShortCount0", [](TDirectory& d) { d.Raw(1, ExifFixture::Short, 0, {}); },
                   "[1:3:0]"},
        TEntryCase{"ShortCount1", [](TDirectory& d) { d.ShortValue(1, 7); }, "[1:3:1]     7"},
        TEntryCase{"ShortCount2Inline",
                   [](TDirectory& d) {
                       // Two SHORTs take 4 bytes and just fit in the entry's value field, so no
                       // offset is followed; four of them, as in the next case, need one. 65535
                       // shows that the values are unsigned.
                       d.Shorts(1, {1, 65535});
                   },
                   "[1:3:2]     1, 65535"},
        TEntryCase{"ShortCount4AtOffset",
                   [](TDirectory& d) {
                       d.Shorts(2, {0, 70, 914, 610});
                   },
                   "[2:3:4]     0,    70,   914,   610"},
        TEntryCase{"Short256", [](TDirectory& d) { d.Shorts(1, CountingValues(256)); },
                   "[1:3:256]" + CountingShorts(256)},
        // Past the 256 values of the SHORT buffer only the first 256 are read.
        TEntryCase{"ShortOver256", [](TDirectory& d) { d.Shorts(1, CountingValues(300)); },
                   "[1:3:300]" + CountingShorts(256)},
        TEntryCase{"Long70000", [](TDirectory& d) { d.LongValue(8, 70000); }, "[8:4:1] 70000"},
        TEntryCase{"LongMax", [](TDirectory& d) { d.LongValue(8, 4294967295u); },
                   "[8:4:1]4294967295"},
        TEntryCase{"LongZero", [](TDirectory& d) { d.LongValue(8, 0); }, "[8:4:1]     0"},
        TEntryCase{"LongCountAboveOneShowsTheOffset",
                   [](TDirectory& d) { d.Field(8, ExifFixture::Long, 2, 0x1234); },
                   "[8:4:2]  4660"},
        TEntryCase{"AsciiInline", [](TDirectory& d) { d.Text(6, "IMG"); }, "[6:2:4]IMG "},
        TEntryCase{"AsciiAtOffset", [](TDirectory& d) { d.Text(6, "IMG:EOS D30 JPEG", 32); },
                   "[6:2:32]IMG:EOS D30 JPEG "},
        TEntryCase{"AsciiFirstByteNul", [](TDirectory& d) { d.Text(9, "", 32); }, "[9:2:32] "},
        TEntryCase{"AsciiNulInside",
                   [](TDirectory& d) { d.Text(9, std::string("Owner\0Name", 10)); },
                   "[9:2:11]Owner "},
        TEntryCase{"AsciiCount0", [](TDirectory& d) { d.Raw(6, ExifFixture::Ascii, 0, {}); },
                   "[6:2:0] "},
        TEntryCase{"AsciiOver256", [](TDirectory& d) { d.Text(6, std::string(300, 'x')); },
                   "[6:2:301]" + std::string(256, 'x') + " "},
        TEntryCase{"Byte",
                   [](TDirectory& d) {
                       d.Raw(3, ExifFixture::Byte, 3, {1, 2, 3});
                   },
                   "[3:1:3]"},
        TEntryCase{"Rational", [](TDirectory& d) { d.Ratio(5, 1, 3); }, "[5:5:1]"},
        TEntryCase{"SRational", [](TDirectory& d) { d.SRatio(5, -1, 3); }, "[5:10:1]"},
        // Types that show no values never read theirs, wherever they point.
        TEntryCase{"UndefinedPastTheEnd",
                   [](TDirectory& d) { d.Field(7, ExifFixture::Undefined, 500, PastTheEnd); },
                   "[7:7:500]"},
        TEntryCase{"UnknownTypeLargeNumbers",
                   [](TDirectory& d) { d.Field(65535, 65535, 4294967295u, PastTheEnd); },
                   "[65535:65535:4294967295]"}),
    CaseName);

class MakerNoteListerBrokenFileTest : public MakerNoteListerTest,
                                      public ::testing::WithParamInterface<TBrokenCase> {};

// A read error ends the listing: the text built so far stands, with the head
// of the entry whose values failed, and nothing of the entries behind it.
TEST_P(MakerNoteListerBrokenFileTest, KeepsTheTextBuiltSoFar) {
    const TBrokenCase& c = GetParam();
    for (bool bigEndian : {false, true}) {
        TExifFile file(bigEndian);
        // Not built with ListedFile, because some rows need the maker note or the Exif IFD to be
        // absent or broken.
        file.Ifd0().Text(ModelTag, "Canon EOS 10D");
        c.Fill(file);
        EXPECT_EQ(List(file), c.Expected) << (bigEndian ? "MM" : "II");
    }
}

INSTANTIATE_TEST_SUITE_P(
    MakerNoteLister, MakerNoteListerBrokenFileTest,
    ::testing::Values(
        TBrokenCase{"ShortValuesPastTheEnd",
                    [](TExifFile& f) {
                        // Three SHORTs take 6 bytes, so the field is an offset. Entry 1 is listed,
                        // entry 2 gets its head before its values are read, and entry 4, though
                        // intact, is not reached.
                        f.MakerNote()
                            .ShortValue(1, 3)
                            .Field(2, ExifFixture::Short, 3, PastTheEnd)
                            .ShortValue(4, 5);
                    },
                    "[1:3:1]     3[2:3:3]"},
        TBrokenCase{
            "LongShortEntryPastTheEnd",
            [](TExifFile& f) {
                // 131079 is 0x20007, so a count cut to 16 bits would show as 7 in the head.
                f.MakerNote().Field(2, ExifFixture::Short, 131079, PastTheEnd).LongValue(3, 1);
            },
            "[2:3:131079]"},
        TBrokenCase{"TextPastTheEnd",
                    [](TExifFile& f) {
                        // The head stands without the blank that ends a text, because the blank
                        // comes after the read that fails here.
                        f.MakerNote().Field(6, ExifFixture::Ascii, 20, PastTheEnd).LongValue(3, 1);
                    },
                    "[6:2:20]"},
        TBrokenCase{
            "MakerNotePastTheEnd",
            [](TExifFile& f) { f.Exif().Field(0x927C, ExifFixture::Undefined, 100, PastTheEnd); },
            ""},
        TBrokenCase{"ExifIfdPastTheEnd",
                    [](TExifFile& f) { f.Ifd0().Field(0x8769, ExifFixture::Long, 1, PastTheEnd); },
                    ""},
        TBrokenCase{"ModelTextPastTheEnd",
                    [](TExifFile& f) {
                        // IFD0 names a listed model, but the Exif IFD has a Model too, whose text
                        // cannot be read. That error ends the work before the maker note, so the
                        // good entry in it is not listed.
                        f.Exif().Field(ModelTag, ExifFixture::Ascii, 14, PastTheEnd);
                        f.MakerNote().ShortValue(1, 3);
                    },
                    ""},
        TBrokenCase{"EmptyMakerNote", [](TExifFile& f) { f.UseMakerNote(); }, ""},
        TBrokenCase{"NoMakerNoteEntry", [](TExifFile& f) { f.Exif().ShortValue(0xA001, 1); }, ""}),
    CaseName);

// Differs from the PastTheEnd rows in that a part of the values can be read. A reader that took
// what it could get would list two of the eight.
TEST_F(MakerNoteListerTest, ValuesThatRunPastTheEndShowNoneOfThem) {
    for (bool bigEndian : {false, true}) {
        // The values start inside the file but end behind it.
        auto build = [&](std::uint32_t offset) {
            return ListedFile(bigEndian, [&](TDirectory& note) {
                note.ShortValue(1, 3).Field(2, ExifFixture::Short, 8, offset);
            });
        };
        // Built once with offset 0 to learn the size. The offset is just a number in the entry, so
        // the final file is as long.
        const std::size_t size = build(0).Build().size();
        // Offsets count from the byte-order mark at byte 12 of the file, so size - 12 stands for
        // the file's end, and 4 less leaves two SHORTs inside. With 200 bytes the offset is 184,
        // which is byte 196 of the file.
        const auto inside = static_cast<std::uint32_t>(size - 12 - 4);
        EXPECT_EQ(List(build(inside)), "[1:3:1]     3[2:3:8]");
    }
}

TEST_F(MakerNoteListerTest, FilesThatAreNotExifGiveAnEmptyText) {
    TBytes exif = ListedFile(false, [](TDirectory& note) { note.ShortValue(1, 3); }).Build();
    TBytes notJpeg = exif;
    notJpeg[1] = 0xD9;
    TBytes jfif = exif;
    // The identifier "Exif" starts at byte 6, behind the start marker, the segment marker and the
    // segment length, of two bytes each. The five bytes copied include the NUL.
    std::copy_n("JFIF\0", 5, jfif.begin() + 6);
    TBytes unknownOrder = exif;
    unknownOrder[12] = unknownOrder[13] = 'X';
    // Ends 3 bytes into the 8-byte TIFF header that starts at byte 12; the next one ends before
    // the identifier.
    const TBytes fifteen(exif.begin(), exif.begin() + 15);
    const TBytes five(exif.begin(), exif.begin() + 5);

    // Shows first that the unchanged bytes give a listing; without that, the empty texts below
    // would prove nothing.
    ASSERT_EQ(List(exif), "[1:3:1]     3");
    for (const TBytes& bytes : {notJpeg, jfif, unknownOrder, fifteen, five, TBytes{}})
        EXPECT_EQ(List(bytes), "");
}

// A file that opens and turns out to be damaged replaces the text, but a failed opening raises and
// leaves the caller's text as it was. The second path is a folder: it exists, yet cannot be read
// as a file.
TEST_F(MakerNoteListerTest, AFileThatCannotBeOpenedRaisesAndKeepsTheText) {
    const std::size_t openBefore = OpenFileCount();
    for (const std::string& path : {folder_.File("missing.jpg"), folder_.Path().string()}) {
        std::string text = "previous text";
        EXPECT_THROW(ListCanonMakerNote(path, text), EInOutError) << path;
        EXPECT_EQ(text, "previous text");
    }
    EXPECT_EQ(OpenFileCount(), openBefore);
    // The failure leaves nothing behind for the next file.
    EXPECT_EQ(List(ListedFile(false, [](TDirectory& note) { note.ShortValue(1, 3); })),
              "[1:3:1]     3");
}

TEST_F(MakerNoteListerTest, NothingOfOneFileCarriesOverToTheNext) {
    // Gives the lister a model and a maker note, so that anything kept between calls would show in
    // the two files below: the first lacks a model, the second lacks the Exif IFD that leads to a
    // maker note.
    ASSERT_EQ(List(ListedFile(true, [](TDirectory& note) { note.ShortValue(1, 3); })),
              "[1:3:1]     3");
    TExifFile noModel(false);
    noModel.MakerNote().ShortValue(1, 3);
    EXPECT_EQ(List(noModel), "");
    TExifFile noExifIfd(false);
    noExifIfd.Ifd0().Text(ModelTag, "Canon EOS D30");
    EXPECT_EQ(List(noExifIfd), "");
}

TEST_F(MakerNoteListerTest, TheFileNameResolvesAgainstTheCurrentFolder) {
    ExifFixture::WriteBytes(folder_.File("bare.jpg"), ListedFile(false, [](TDirectory& note) {
                                                          note.LongValue(8, 9);
                                                      }).Build());
    // The current folder belongs to the whole process, so it is put back before the check, for the
    // tests that run later.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    std::string text;
    ListCanonMakerNote("bare.jpg", text);
    std::filesystem::current_path(previous);
    EXPECT_EQ(text, "[8:4:1]     9");
}

// The real camera files: the line of the one D30 in full, and the others as the
// expected-line table gives them, where "<?>" stands for what the rules leave
// open (an entry of more than 256 SHORT values).
class MakerNoteListerRealFilesTest : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running.
    void SetUp() override {
        files_ = ExifFixture::RealCameraFiles();
        if (files_.empty()) GTEST_SKIP() << "no real camera files in " << TestDataFolder();
    }

    static std::string ListFile(const std::filesystem::path& path) {
        std::string text;
        ListCanonMakerNote(path.string(), text);
        return text;
    }

    std::vector<std::filesystem::path> files_;
};

// The entries come in the order they are stored, not sorted by tag: 0 follows 4, and 12 comes
// before 8. The blanks at the ends of the split literals belong to the text.
TEST_F(MakerNoteListerRealFilesTest, PinsTheLineOfTheEosD30) {
    EXPECT_EQ(
        ListFile(std::filesystem::path(TestDataFolder()) / "canon-eos-d30.jpg"),
        "[1:3:32]    64,     2,     0,     3,     0,     1,     0,     1,     0,     1,     0,     "
        "1,"
        "     0,     0,     0,     0,     0,     3,     2, 12289,     3,     0,   161,    70,    "
        "28,"
        "     1,    95,   285,   255,     0,     0,     0"
        "[2:3:4]     0,    70,   914,   610"
        "[3:3:4]   100,     0,     0,     0"
        "[4:3:25]    50,     0,   160,   248,   128,   270,     0,     1,     3,     1,     8,     "
        "8,"
        "     0,     0, 12288,     0,     0,     0,     1,     0,     0,   128,   280,   154,     0"
        "[0:3:6]     0,     0,     0,     0,     0,     0"
        "[10:3:59]   118,     8,     8,     0,     0,    12,  7970, 63771, 12886,  5201, 28427,"
        " 28912, 13362, 52780,   584,  8689, 41493,   288,  8099,  2844, 12933,  6065, 60947,   "
        "404,"
        " 13298, 55853, 12878,  9473, 56351,  4511,  8115,  1819, 29306,  6194,  4629, 25042, "
        "13378,"
        " 59693, 16980,  9329, 56351, 33193,  8003,  5147, 17037,  6098,  7445, 41427, 13426, "
        "60717,"
        " 53852,  9473, 58656, 45479,     4,   126,   127,   126,   127"
        "[6:2:32]IMG:EOS D30 JPEG "
        "[7:2:24]Firmware Version Alpha "
        "[12:4:1]154213267"
        "[8:4:1]8898982"
        "[9:2:32] "
        "[16:4:1]18087936"
        "[14:4:1]1126232"
        "[13:3:10]     0,     0,     0,     0,     0,     0,     0,     0,     0,     0"
        "[15:3:14]    28,   256,   512,   768,  1024,  1280,  1536,  1792,  2048,  2304,  2560,"
        "  2816,  3072,  3328");
}

TEST_F(MakerNoteListerRealFilesTest, OnlyTheThreeModelsGiveALine) {
    // canon-eos-d60.jpg is not named here although its model is a listed one: its maker note was
    // removed, as the pinned texts in RealCameraFilesTest.cpp say, so its line is empty.
    const std::vector<std::string> listed = {"canon-eos-d30.jpg", "canon-eos-10d-shifted.jpg"};
    for (const auto& path : files_) {
        const std::string name = path.filename().string();
        const bool isListed = std::find(listed.begin(), listed.end(), name) != listed.end();
        EXPECT_EQ(ListFile(path).empty(), !isListed) << name;
    }
}

TEST_F(MakerNoteListerRealFilesTest, MatchTheExpectedLines) {
    std::ifstream table(std::filesystem::path(TestDataFolder()) / "expected-makernote.tsv");
    ASSERT_TRUE(table) << "expected-makernote.tsv missing";
    std::map<std::string, std::string> expected;
    std::string line;
    std::getline(table, line);  // column names
    while (std::getline(table, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) expected[line.substr(0, tab)] = line.substr(tab + 1);
    }
    for (const auto& path : files_) {
        const std::string name = path.filename().string();
        const auto want = expected.find(name);
        // A camera file added to the folder needs a row in the table. Without one the test fails,
        // but still goes on to the other files.
        if (want == expected.end()) {
            ADD_FAILURE() << name << " has no expected line";
            continue;
        }
        const std::string text = ListFile(path);
        // The first mark is the open part; a second one in the same row would be compared as plain
        // text.
        const auto open = want->second.find("<?>");
        if (open == std::string::npos) {
            EXPECT_EQ(text, want->second) << name;
            continue;
        }
        const std::string before = want->second.substr(0, open);
        const std::string after = want->second.substr(open + 3);
        // Keeps the two ends from overlapping in the text and the subtraction below from wrapping.
        // With 40 characters before the mark and 20 after it, a text of 50 could match both ends
        // on shared characters, so 60 is the least.
        ASSERT_GE(text.size(), before.size() + after.size()) << name;
        EXPECT_EQ(text.substr(0, before.size()), before) << name;
        EXPECT_EQ(text.substr(text.size() - after.size()), after) << name;
    }
}

}  // namespace
