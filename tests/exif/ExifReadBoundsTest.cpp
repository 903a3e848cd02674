#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "exif/ExifReader.h"
#include "exif/MakerNoteLister.h"
#include "platform/core/BinaryFile.h"
#include "tests/support/ExifFixture.h"

// A crafted Exif block whose directories and values alternate far apart: the
// reader and the lister read such a file a few times over at most, not once
// per value.
namespace {

using ExifFixture::TBytes;
using ExifFixture::TDirectory;
using ExifFixture::TExifFile;

constexpr std::size_t kFileSize = 800 * 1024;
constexpr std::uint32_t kValuesFrom = 150000;  // behind the directories
constexpr std::uint32_t kTextLength = 20;

// The i-th far value: spread over the file, each in another part of it.
std::uint32_t FarValue(int i) {
    return kValuesFrom + static_cast<std::uint32_t>(i) * 16411u % (kFileSize - kValuesFrom - 64);
}

void FarTexts(TDirectory& directory, std::uint16_t tag, int count) {
    for (int i = 0; i < count; ++i) directory.Field(tag, 2, kTextLength, FarValue(i));
}

TBytes CraftedFile() {
    TExifFile file;
    file.Ifd0().Text(0x010F, "Canon");
    FarTexts(file.Ifd0(), 0x0110, 2000);  // models far away, the last one near
    file.Ifd0().Text(0x0110, "Canon EOS D30");
    FarTexts(file.Exif(), 0x9003, 2000);  // dates
    FarTexts(file.MakerNote(), 0x0009, 4000);
    TBytes bytes = file.Build();
    // The values: text without an end, so that each is read whole.
    bytes.resize(kFileSize, 'A');
    return bytes;
}

struct Reads {
    std::uint64_t Calls = TBinaryFile::SystemReads();
    std::uint64_t Bytes = TBinaryFile::SystemBytesRead();
    std::uint64_t CallsSince() const { return TBinaryFile::SystemReads() - Calls; }
    std::uint64_t BytesSince() const { return TBinaryFile::SystemBytesRead() - Bytes; }
};

TEST(ExifReadBounds, FarApartValuesAreReadAFewTimesOverAtMost) {
    ExifFixture::TTempFolder folder;
    const std::string path = folder.File("crafted.jpg");
    ExifFixture::WriteBytes(path, CraftedFile());

    const Reads reader;
    ExifReader::ReadExif(path);
    EXPECT_NE(ExifReader::ExifCamera.find("Canon EOS D30"), std::string::npos)
        << ExifReader::ExifCamera;
    EXPECT_LE(reader.BytesSince(), 2 * kFileSize);
    EXPECT_LE(reader.CallsSince(), kFileSize / 4096);

    const Reads lister;
    std::string text;
    MakerNoteLister::ListCanonMakerNote(path, text);
    const std::string first = "[9:2:20]" + std::string(kTextLength, 'A') + " ";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_EQ(text.size(), 4000 * first.size());
    EXPECT_LE(lister.BytesSince(), 2 * kFileSize);
    EXPECT_LE(lister.CallsSince(), kFileSize / 4096);
}

}  // namespace
