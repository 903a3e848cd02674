#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/BinaryFile.h"

// The container both camera-data parsers read: the first twelve bytes of a
// JPEG file, the TIFF header behind them and up to three directories (IFD0,
// the Exif IFD, the maker note). Each parser owns one TExifParseState; the
// code that reads through it is shared.
namespace ExifContainer {

// Records are read from the file as raw bytes; "II" data is used as read.
static_assert(std::endian::native == std::endian::little, "the readers assume a little-endian host");

// Every Exif offset counts from the TIFF header, which starts at this file offset.
constexpr std::uint64_t TiffBase = 12;

constexpr std::uint16_t ExifIFDPointerTag = 0x8769;
constexpr std::uint16_t MakerNoteTag = 0x927C;

// One 12-byte directory entry, as stored in the file.
struct TIFDEntry {
    std::uint16_t Tag;
    std::uint16_t DataType;
    std::uint32_t Count;
    std::uint32_t Value;
};
static_assert(sizeof(TIFDEntry) == 12);

#pragma pack(push, 1)
struct TFileHeader {
    std::uint16_t StartOfImage;
    std::uint16_t SegmentMarker;
    std::uint16_t SegmentLength;
    char Identifier[6];
};
#pragma pack(pop)
static_assert(sizeof(TFileHeader) == 12);

struct TTiffHeader {
    std::uint16_t ByteOrder;
    std::uint16_t Magic;
    std::uint32_t IFD0Offset;
};
static_assert(sizeof(TTiffHeader) == 8);

void SwapWord(std::uint16_t& value);
void SwapLong(std::uint32_t& value);
void SwapIFDEntry(TIFDEntry& entry);

// The SHORT stored inline in a converted entry: the first two bytes of the
// value field in file order, read in the file's byte order.
std::uint16_t GetShortValue(const TIFDEntry& entry, bool bigEndian);

// The four bytes of a converted entry's value field, in file order (inline
// texts and inline SHORT values).
std::array<char, 4> ValueFieldBytes(const TIFDEntry& entry, bool bigEndian);

// What one parser knows of the file it is reading.
struct TExifParseState {
    TBinaryFile File;
    TFileHeader FileHeader{};
    TTiffHeader TiffHeader{};
    bool BigEndian = false;
    TIFDEntry CurEntry{};
    std::uint16_t EntryCount = 0;
    // Kept at 16 bits: an Exif segment never exceeds 64 KB.
    std::uint16_t ExifIFDOffset = 0;
    std::uint16_t MakerNoteOffset = 0;
    bool HasExifIFD = false;
    bool HasMakerNote = false;

    // Forgets everything of the previous file; closes it if still open.
    void Reset();
};

// Closes the state's file when a read ends, whichever way it ends.
class TFileGuard {
public:
    explicit TFileGuard(TExifParseState& state) : state_(state) {}
    ~TFileGuard() { state_.File.Close(); }
    TFileGuard(const TFileGuard&) = delete;
    TFileGuard& operator=(const TFileGuard&) = delete;

private:
    TExifParseState& state_;
};

enum class TFraming {
    Exif,              // header read, byte order known: the walk may start
    NotJpeg,           // the first two bytes are not FF D8
    NotExif,           // the identifier is not "Exif"
    UnknownByteOrder,  // neither "II" nor "MM"
};

// Reads FileHeader and, when the first two tests pass, TiffHeader (throws
// EInOutError on a short read). Sets BigEndian and converts IFD0Offset.
TFraming ReadFraming(TExifParseState& state);

// The identifier bytes up to the first NUL, at most six.
std::string IdentifierText(const TFileHeader& header);

// Absolute seek to an Exif offset; the one place where offsets become file positions.
void SeekExif(TExifParseState& state, std::uint64_t offset);

// A 16-bit number at the file position, in the file's byte order.
std::uint16_t ReadWord(TExifParseState& state);

using TEntryHandler = std::function<void(const TIFDEntry& entry)>;

// Walks one directory: for each entry, converts it into CurEntry, hands it to
// the handler (which may seek anywhere) and returns behind it. When pointerTag
// is given, the entry with that tag stores the low 16 bits of its value in
// *pointerOffset and sets *pointerMet.
void WalkDirectory(TExifParseState& state, std::uint32_t offset, const TEntryHandler& handler,
                   std::uint16_t pointerTag = 0, std::uint16_t* pointerOffset = nullptr,
                   bool* pointerMet = nullptr);

struct TWalkHandlers {
    TEntryHandler MainEntry;              // IFD0 and the Exif IFD
    std::function<bool()> WalkMakerNote;  // asked after the Exif IFD
    TEntryHandler MakerNoteEntry;
};

// IFD0, then the Exif IFD when IFD0 points to it, then the maker note when
// the Exif IFD points to it and the parser wants it. Nothing else is followed.
void WalkExifDirectories(TExifParseState& state, const TWalkHandlers& handlers);

// The text of an ASCII entry: inline for a count of at most 4, else read at
// its offset; at most MaxText bytes are read, and it ends at the first NUL.
constexpr std::size_t MaxText = 256;
std::string ReadEntryText(TExifParseState& state, const TIFDEntry& entry);

struct TRational {
    std::uint32_t Numerator = 0;
    std::uint32_t Denominator = 0;
    double Unsigned = 0;  // both parts as unsigned 32-bit numbers
    double Signed = 0;    // both parts as two's-complement 32-bit numbers
    bool HasQuotient() const { return Denominator != 0; }
};

// The 8 bytes at an Exif offset. With a zero denominator the quotients stay 0
// and HasQuotient() is false; the caller decides what that means.
TRational ReadRationalAt(TExifParseState& state, std::uint32_t offset);

}  // namespace ExifContainer
