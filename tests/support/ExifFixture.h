#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

// Small Exif JPEG files from tables of directory entries, for the tests, the
// fuzz seeds and the benchmarks. Values longer than four bytes are placed
// behind the directories and their offsets filled in; the Exif IFD and maker
// note pointers are added when those directories are used.
namespace ExifFixture {

using TBytes = std::vector<std::uint8_t>;

enum TType : std::uint16_t {
    Byte = 1,
    Ascii = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    Undefined = 7,
    SRational = 10,
};

// One entry. Either Data (the values in file order, placed inline when at
// most four bytes, else at an offset), or a literal value field (RawValue).
struct TEntry {
    std::uint16_t Tag = 0;
    std::uint16_t DataType = 0;
    std::uint32_t Count = 0;
    TBytes Data;
    bool HasRawValue = false;
    std::uint32_t RawValue = 0;
};

class TDirectory {
public:
    explicit TDirectory(bool bigEndian) : bigEndian_(bigEndian) {}

    // The text and its NUL; count = 0 takes the text's length + 1, a larger
    // count pads with NULs, a smaller one cuts.
    TDirectory& Text(std::uint16_t tag, const std::string& text, std::uint32_t count = 0);
    TDirectory& Shorts(std::uint16_t tag, std::initializer_list<std::uint16_t> values);
    TDirectory& Shorts(std::uint16_t tag, const std::vector<std::uint16_t>& values);
    TDirectory& ShortValue(std::uint16_t tag, std::uint16_t value) { return Shorts(tag, {value}); }
    TDirectory& LongValue(std::uint16_t tag, std::uint32_t value);
    TDirectory& Ratio(std::uint16_t tag, std::uint32_t numerator, std::uint32_t denominator);
    TDirectory& SRatio(std::uint16_t tag, std::int32_t numerator, std::int32_t denominator);
    // Bytes as they stand in the file (no byte-order conversion).
    TDirectory& Raw(std::uint16_t tag, std::uint16_t type, std::uint32_t count, TBytes data);
    // A value field written as given (in the file's byte order): an offset of
    // one's own choosing, such as one past the end of the file.
    TDirectory& Field(std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                      std::uint32_t value);

    const std::vector<TEntry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

private:
    TDirectory& Add(TEntry entry);
    bool bigEndian_;
    std::vector<TEntry> entries_;
};

class TExifFile {
public:
    explicit TExifFile(bool bigEndian = false);

    TDirectory& Ifd0() { return ifd0_; }
    // Using either adds its pointer entry behind the entries of the
    // directory above it; force it to point to an empty directory with
    // UseExifIfd()/UseMakerNote().
    TDirectory& Exif() {
        useExif_ = true;
        return exif_;
    }
    TDirectory& MakerNote() {
        useExif_ = useMakerNote_ = true;
        return makerNote_;
    }
    TExifFile& UseExifIfd() {
        useExif_ = true;
        return *this;
    }
    TExifFile& UseMakerNote() {
        useExif_ = useMakerNote_ = true;
        return *this;
    }

    // The whole file: FF D8, APP1 with "Exif\0\0", the TIFF data, FF D9.
    TBytes Build() const;
    // Writes Build() (or the given bytes) to path.
    void Write(const std::filesystem::path& path) const;

    bool BigEndian() const { return bigEndian_; }

private:
    bool bigEndian_;
    bool useExif_ = false;
    bool useMakerNote_ = false;
    TDirectory ifd0_, exif_, makerNote_;
};

void WriteBytes(const std::filesystem::path& path, const TBytes& bytes);
TBytes ReadBytes(const std::filesystem::path& path);

// The shared temporary folder, with paths as the Exif tests use them.
class TTempFolder : public TempFolder {
public:
    std::filesystem::path Path() const { return TempFolder::Path(); }
    std::string File(const std::string& name) const { return PathOf(name); }
};

// The JPEG files of the real camera data folder, sorted; empty when it is absent.
std::vector<std::filesystem::path> RealCameraFiles();

}  // namespace ExifFixture
