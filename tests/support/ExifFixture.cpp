/*
 * Builds small Exif JPEG files in memory from lists of directory entries, and writes or reads
 * files as raw bytes. Entries gather in TDirectory objects first; Build then works out where each
 * directory will lie, appends the pointer entries and hands the lists to TLayout, which fills one
 * buffer with directories and another with long values and joins them. Sizes are computed before
 * anything is written, so the computed offsets and the order of writing must agree. Offsets count
 * from the first byte of the TIFF header, not of the file.
 */
#include "tests/support/ExifFixture.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "tests/support/TestData.h"

namespace ExifFixture {

namespace {

constexpr std::uint16_t ExifIFDPointerTag = 0x8769;
constexpr std::uint16_t MakerNoteTag = 0x927C;

void Put16(TBytes& out, std::uint16_t value, bool bigEndian) {
    if (bigEndian) {
        out.push_back(static_cast<std::uint8_t>(value >> 8));
        out.push_back(static_cast<std::uint8_t>(value));
    } else {
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
}

void Put32(TBytes& out, std::uint32_t value, bool bigEndian) {
    if (bigEndian) {
        Put16(out, static_cast<std::uint16_t>(value >> 16), true);
        Put16(out, static_cast<std::uint16_t>(value), true);
    } else {
        Put16(out, static_cast<std::uint16_t>(value), false);
        Put16(out, static_cast<std::uint16_t>(value >> 16), false);
    }
}

// A 16-bit entry count, twelve bytes per entry and a 32-bit link: two entries take 2 + 24 + 4 = 30
// bytes. TLayout::Directory must write exactly this much, because Build derives its offsets from
// it.
std::size_t DirectorySize(std::size_t entries) { return 2 + 12 * entries + 4; }

// Lays out the directories one behind the other and their long values behind
// all of them.
class TLayout {
public:
    // dataStart must equal the 8 header bytes plus the size of all directories added later, since
    // the offsets of long values are stored before the buffers are joined.
    TLayout(bool bigEndian, std::size_t dataStart) : bigEndian_(bigEndian), dataStart_(dataStart) {}

    void Directory(const std::vector<TEntry>& entries) {
        Put16(dirs_, static_cast<std::uint16_t>(entries.size()), bigEndian_);
        for (const TEntry& entry : entries) {
            Put16(dirs_, entry.Tag, bigEndian_);
            Put16(dirs_, entry.DataType, bigEndian_);
            Put32(dirs_, entry.Count, bigEndian_);
            if (entry.HasRawValue) {
                Put32(dirs_, entry.RawValue, bigEndian_);
            } else if (entry.Data.size() <= 4) {
                // Short values fill the field from its first byte, in either byte order: a
                // big-endian Short of 1 becomes 00 01 00 00. Writing it as a 32-bit number would
                // put it in the wrong half.
                TBytes field = entry.Data;
                field.resize(4, 0);
                dirs_.insert(dirs_.end(), field.begin(), field.end());
            } else {
                Put32(dirs_, static_cast<std::uint32_t>(dataStart_ + data_.size()), bigEndian_);
                data_.insert(data_.end(), entry.Data.begin(), entry.Data.end());
                // Keeps the next value on an even offset. Five bytes at offset 26 are padded to
                // six, so the next value starts at 32; the entry's Count does not include the
                // padding.
                if (data_.size() % 2 != 0) data_.push_back(0);
            }
        }
        Put32(dirs_, 0, bigEndian_);  // no next directory
    }

    TBytes Join() const {
        TBytes out = dirs_;
        out.insert(out.end(), data_.begin(), data_.end());
        return out;
    }

private:
    bool bigEndian_;
    std::size_t dataStart_;
    TBytes dirs_, data_;
};

// Setting HasRawValue makes the layout write the offset as a 32-bit number and ignore Data,
// whatever the type and count say.
TEntry Pointer(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::size_t offset) {
    TEntry entry;
    entry.Tag = tag;
    entry.DataType = type;
    entry.Count = count;
    entry.HasRawValue = true;
    entry.RawValue = static_cast<std::uint32_t>(offset);
    return entry;
}

}  // namespace

TDirectory& TDirectory::Add(TEntry entry) {
    entries_.push_back(std::move(entry));
    return *this;
}

TDirectory& TDirectory::Text(std::uint16_t tag, const std::string& text, std::uint32_t count) {
    if (count == 0) count = static_cast<std::uint32_t>(text.size() + 1);
    TBytes data(text.begin(), text.end());
    // One resize both pads and cuts: "abc" with count 2 keeps "ab" and no NUL, while an empty text
    // with count 0 becomes a single NUL.
    data.resize(count, 0);
    return Add({tag, Ascii, count, std::move(data)});
}

TDirectory& TDirectory::Shorts(std::uint16_t tag, std::initializer_list<std::uint16_t> values) {
    return Shorts(tag, std::vector<std::uint16_t>(values));
}

// The values become bytes here, so the directory's byte order must match the file's; TExifFile
// passes one flag to all three. Two values fit inline, three go to an offset, and an empty list
// gives count 0 with a zeroed field.
TDirectory& TDirectory::Shorts(std::uint16_t tag, const std::vector<std::uint16_t>& values) {
    TBytes data;
    for (std::uint16_t value : values) Put16(data, value, bigEndian_);
    return Add({tag, Short, static_cast<std::uint32_t>(values.size()), std::move(data)});
}

TDirectory& TDirectory::LongValue(std::uint16_t tag, std::uint32_t value) {
    TBytes data;
    Put32(data, value, bigEndian_);
    return Add({tag, Long, 1, std::move(data)});
}

TDirectory& TDirectory::Ratio(std::uint16_t tag, std::uint32_t numerator,
                              std::uint32_t denominator) {
    TBytes data;
    Put32(data, numerator, bigEndian_);
    Put32(data, denominator, bigEndian_);
    return Add({tag, Rational, 1, std::move(data)});
}

TDirectory& TDirectory::SRatio(std::uint16_t tag, std::int32_t numerator,
                               std::int32_t denominator) {
    // The casts keep the bit pattern, so -1 is stored as FFFFFFFF. Only the type differs from
    // Ratio, and it is changed on the entry Ratio has just appended.
    Ratio(tag, static_cast<std::uint32_t>(numerator), static_cast<std::uint32_t>(denominator));
    entries_.back().DataType = SRational;
    return *this;
}

// The size of data, not count, decides between inline and offset, so the two may disagree on
// purpose.
TDirectory& TDirectory::Raw(std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                            TBytes data) {
    return Add({tag, type, count, std::move(data)});
}

TDirectory& TDirectory::Field(std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                              std::uint32_t value) {
    TEntry entry = Pointer(tag, type, count, value);
    return Add(std::move(entry));
}

TExifFile::TExifFile(bool bigEndian)
    : bigEndian_(bigEndian), ifd0_(bigEndian), exif_(bigEndian), makerNote_(bigEndian) {}

TBytes TExifFile::Build() const {
    // The pointer entries go into copies, which leaves the directories untouched and lets Build
    // run repeatedly with the same result.
    std::vector<TEntry> ifd0 = ifd0_.Entries();
    std::vector<TEntry> exif = exif_.Entries();
    const std::vector<TEntry>& note = makerNote_.Entries();

    const std::size_t ifd0Offset = 8;
    // The extra entry reserves room for the pointer appended below. With one entry of its own and
    // an Exif directory, IFD0 takes 30 bytes and the Exif directory starts at 8 + 30 = 38.
    const std::size_t ifd0Size = DirectorySize(ifd0.size() + (useExif_ ? 1 : 0));
    const std::size_t exifOffset = ifd0Offset + ifd0Size;
    const std::size_t exifSize =
        useExif_ ? DirectorySize(exif.size() + (useMakerNote_ ? 1 : 0)) : 0;
    const std::size_t noteOffset = exifOffset + exifSize;
    const std::size_t noteSize = useMakerNote_ ? DirectorySize(note.size()) : 0;

    if (useExif_) ifd0.push_back(Pointer(ExifIFDPointerTag, Long, 1, exifOffset));
    if (useMakerNote_)
        exif.push_back(
            Pointer(MakerNoteTag, Undefined, static_cast<std::uint32_t>(noteSize), noteOffset));

    // The directories must be added in the order their offsets were computed: IFD0, Exif, maker
    // note.
    TLayout layout(bigEndian_, noteOffset + noteSize);
    layout.Directory(ifd0);
    if (useExif_) layout.Directory(exif);
    if (useMakerNote_) layout.Directory(note);

    TBytes tiff;
    const std::uint8_t mark = bigEndian_ ? 'M' : 'I';
    tiff.push_back(mark);
    tiff.push_back(mark);
    Put16(tiff, 42, bigEndian_);
    Put32(tiff, static_cast<std::uint32_t>(ifd0Offset), bigEndian_);
    const TBytes body = layout.Join();
    tiff.insert(tiff.end(), body.begin(), body.end());

    TBytes file = {0xFF, 0xD8, 0xFF, 0xE1};
    // JPEG lengths are big-endian whatever the TIFF order. The 8 covers the length field itself
    // and the six bytes of the Exif signature, so 26 TIFF bytes give 34. Larger data stops at
    // 0xFFFF instead of wrapping round.
    Put16(file, static_cast<std::uint16_t>(std::min<std::size_t>(tiff.size() + 8, 0xFFFF)), true);
    for (char c : {'E', 'x', 'i', 'f', '\0', '\0'}) file.push_back(static_cast<std::uint8_t>(c));
    file.insert(file.end(), tiff.begin(), tiff.end());
    file.push_back(0xFF);
    file.push_back(0xD9);
    return file;
}

void TExifFile::Write(const std::filesystem::path& path) const { WriteBytes(path, Build()); }

void WriteBytes(const std::filesystem::path& path, const TBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, because writing to a failed stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

TBytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> RealCameraFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error argument an absent folder yields an empty range instead of an exception. The
    // extension test is case-sensitive, so .JPG files are passed over.
    for (const auto& item : std::filesystem::directory_iterator(TestDataFolder(), error))
        if (item.is_regular_file() && item.path().extension() == ".jpg")
            files.push_back(item.path());
    // Directory iteration has no defined order; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace ExifFixture
