/*
 * Reads real camera photos with ReadTexts and compares the five texts of each with known results.
 * One test takes its expectations from a table in the test data folder, another from values pinned
 * in the code, and a third checks that the order of reading does not matter. All three are skipped
 * when the folder has no camera files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "tests/exif/ExifTexts.h"
#include "tests/support/ExifFixture.h"
#include "tests/support/TestData.h"

namespace {

const std::filesystem::path TestData = TestDataFolder();

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper function it
// would end the helper and let the test run on.
#define REQUIRE_TESTDATA()                      \
    if (ExifFixture::RealCameraFiles().empty()) \
    GTEST_SKIP() << "no real camera files in " << TestData

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // getline reports no empty field behind a final tab, so it is added here: "a\tb\t" gives "a",
    // "b" and "". An empty line gives no fields at all.
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

// The texts another reader finds in each file; "<?>" where the value is the
// reader's own choice.
std::map<std::string, std::vector<std::string>> ExpectedTexts() {
    std::map<std::string, std::vector<std::string>> expected;
    std::ifstream in(TestData / "expected-texts.tsv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields = SplitTabs(line);
        if (fields.empty()) continue;
        // The name and five texts. A row that ends early is filled up with empty texts, which
        // keeps the indexes 0 to 4 used by the test within range.
        fields.resize(6);
        expected[fields[0]] = {fields.begin() + 1, fields.end()};
    }
    return expected;
}

TEST(RealCameraFiles, EveryFileReadsAndMatchesTheIndependentReading) {
    REQUIRE_TESTDATA();
    const auto expected = ExpectedTexts();
    for (const std::filesystem::path& path : ExifFixture::RealCameraFiles()) {
        SCOPED_TRACE(path.filename().string());
        TExifTexts texts;
        ASSERT_NO_THROW(texts = ReadTexts(path.string()));
        const auto row = expected.find(path.filename().string());
        // A file without a row is checked just for being read without an exception.
        if (row == expected.end()) continue;
        // Must stay in the column order of the table, since the texts are compared by index.
        const std::string actual[] = {texts.Camera, texts.Date, texts.Exposure, texts.Lens,
                                      texts.Extra};
        for (int i = 0; i < 5; ++i) {
            if (row->second[i] == "<?>") continue;
            EXPECT_EQ(actual[i], row->second[i]) << "text " << i;
        }
    }
}

// A few files pinned here, apart from the table above.
TEST(RealCameraFiles, PinnedTexts) {
    REQUIRE_TESTDATA();
    const std::pair<const char*, TExifTexts> pinned[] = {
        {"canon-eos-d30.jpg",
         {" Canon EOS D30 sRGB  i", "00-10-04 13:55:05", "  Av  F 4.0  1/350  ± 0.0  評価  ISO100",
          "  70(28-70)mm  F 2.8  AIS", "  晴天  Large-Fine  C: 0 S: 0 D: 0"}},
        {"canon-eos-1d.jpg",
         {" Canon EOS-1D sRGB  m", "02-01-19 16:47:42", "  Man  F 2.8  1/500  ± 0.0  評価  ISO400",
          "  400mm  AIS", "  AWB  Large-Fine"}},
        // Its maker note is little-endian in a big-endian file: damaged data
        // read as it stands.
        {"canon-eos-10d-shifted.jpg",
         {" Canon EOS 10D  m", "05-12-20 16:08:08", "  P-AE  F 2.5  1/60  ± 0.0  ISO400",
          "  50(37653-19543)mm(5-282)mm  F 1.8  AF",
          "  C: 0 S: 0 Y2  発光 ** Exif Err: ReadRational **"}},
        // An EOS model whose maker note an editor removed: no unit after 28.
        {"canon-eos-d60.jpg",
         {" Canon EOS D60 sRGB  i", "02-10-26 19:26:35", "  F 2.8  1/30  + 0.5  ISO400",
          "  28  F 2.8", ""}},
        {"canon-eos-d60-jfif.jpg", {"JFIF", "", "", "", ""}},
        // ShutterSpeedValue -2^31/1; the exposure time wins anyway.
        {"canon-eos-300d-tiny.jpg",
         {" Canon EOS DIGITAL REBEL sRGB  i", "03-12-04 06:46:52",
          "  F14.0   4.0sec  ± 0.0  平均  ISO100", "  34mm  F 4.5", "  Large"}},
        {"nikon-d100.jpg",
         {" NIKON D100  sRGB  m", "04-01-02 14:26:41", "  P-AE  F 6.3  1/640  ± 0.0  分割",
          "  130mm  F 5.7", ""}},
    };
    for (const auto& [name, texts] : pinned) {
        // A pinned file that is absent is passed over, so the folder may hold just some of them.
        if (!std::filesystem::exists(TestData / name)) continue;
        EXPECT_EQ(ReadTexts((TestData / name).string()), texts) << name;
    }
}

TEST(RealCameraFiles, ReadingTwiceOrInterleavedGivesTheSameTexts) {
    REQUIRE_TESTDATA();
    const auto files = ExifFixture::RealCameraFiles();
    std::vector<TExifTexts> first;
    for (const auto& path : files) first.push_back(ReadTexts(path.string()));
    // Backwards, so that files follow a different neighbour than before. Three files are read as
    // 0, 1, 2, 2, 1, 0, which also reads the last one twice in a row. The test i-- > 0 ends the
    // loop at 0 without wrapping.
    for (std::size_t i = files.size(); i-- > 0;)
        EXPECT_EQ(ReadTexts(files[i].string()), first[i]) << files[i].filename();
}

}  // namespace
