/*
 * Reads the frame of an Exif JPEG and walks its directories, handing each entry to a callback in
 * host byte order. ReadFraming must run first, because the later readers rely on the BigEndian and
 * IFD0Offset it sets. WalkExifDirectories then runs WalkDirectory over up to three directories,
 * and a handler may call ReadEntryText or ReadRationalAt for values stored elsewhere in the file.
 * All of them share one TExifParseState and move its single file position.
 */
#include "exif/ExifContainer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ExifContainer {

namespace {

constexpr std::uint16_t StartOfImageMark = 0xD8FF;  // the bytes FF D8
// Both bytes of each mark are equal, so the marks compare correctly before the byte order is
// known.
constexpr std::uint16_t LittleEndianMark = 0x4949;  // "II"
constexpr std::uint16_t BigEndianMark = 0x4D4D;     // "MM"

}  // namespace

std::array<char, 4> ValueFieldBytes(const TIFDEntry& entry, bool bigEndian) {
    std::uint32_t value = entry.Value;
    // A second swap undoes SwapIFDEntry: the big-endian text bytes 41 62 63 00 are held as
    // 0x41626300, and only 0x00636241 lies in memory in file order.
    if (bigEndian) SwapLong(value);
    std::array<char, 4> bytes;
    std::memcpy(bytes.data(), &value, bytes.size());
    return bytes;
}

void SwapWord(std::uint16_t& value) {
    value = static_cast<std::uint16_t>((value << 8) | (value >> 8));
}

void SwapLong(std::uint32_t& value) {
    value = ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) |
            ((value & 0x00FF0000u) >> 8) | ((value & 0xFF000000u) >> 24);
}

void SwapIFDEntry(TIFDEntry& entry) {
    SwapWord(entry.Tag);
    SwapWord(entry.DataType);
    SwapLong(entry.Count);
    SwapLong(entry.Value);
}

std::uint16_t GetShortValue(const TIFDEntry& entry, bool bigEndian) {
    // A big-endian inline SHORT lands in the upper half: the bytes 00 01 00 00 convert to
    // 0x00010000, and the shift gives 1. Little-endian 01 00 00 00 is 0x00000001, so the low half
    // holds it.
    return static_cast<std::uint16_t>(bigEndian ? entry.Value >> 16 : entry.Value & 0xFFFFu);
}

void TExifParseState::Reset() {
    File.Close();
    FileHeader = {};
    TiffHeader = {};
    BigEndian = false;
    CurEntry = {};
    EntryCount = 0;
    ExifIFDOffset = 0;
    MakerNoteOffset = 0;
    // WalkDirectory sets these flags but does not clear them; left standing, they would make the
    // next walk follow the previous file's offsets.
    HasExifIFD = false;
    HasMakerNote = false;
}

std::string IdentifierText(const TFileHeader& header) {
    const char* begin = header.Identifier;
    // The six bytes may hold no NUL, so the array's size bounds the search.
    const char* end = std::find(begin, begin + sizeof header.Identifier, '\0');
    return std::string(begin, end);
}

TFraming ReadFraming(TExifParseState& state) {
    state.File.Seek(0);
    state.File.BlockRead(&state.FileHeader, sizeof state.FileHeader);
    if (state.FileHeader.StartOfImage != StartOfImageMark) return TFraming::NotJpeg;
    if (IdentifierText(state.FileHeader) != "Exif") return TFraming::NotExif;
    state.File.BlockRead(&state.TiffHeader, sizeof state.TiffHeader);
    if (state.TiffHeader.ByteOrder == LittleEndianMark) {
        state.BigEndian = false;
    } else if (state.TiffHeader.ByteOrder == BigEndianMark) {
        state.BigEndian = true;
        SwapLong(state.TiffHeader.IFD0Offset);
    } else {
        return TFraming::UnknownByteOrder;
    }
    return TFraming::Exif;
}

void SeekExif(TExifParseState& state, std::uint64_t offset) { state.File.Seek(offset + TiffBase); }

std::uint16_t ReadWord(TExifParseState& state) {
    std::uint16_t value;
    state.File.BlockRead(&value, sizeof value);
    if (state.BigEndian) SwapWord(value);
    return value;
}

void WalkDirectory(TExifParseState& state, std::uint32_t offset, const TEntryHandler& handler,
                   std::uint16_t pointerTag, std::uint16_t* pointerOffset, bool* pointerMet) {
    SeekExif(state, offset);
    state.EntryCount = ReadWord(state);
    // An offset of 8 gives 8 + 12 + 2 = 22, so the entries start at 22, 34, 46 and so on. TiffBase
    // makes the sum 64-bit, so a large offset cannot wrap.
    std::uint64_t position = offset + TiffBase + 2;
    for (unsigned i = 0; i < state.EntryCount; ++i) {
        // The handler may have moved the file, so every entry is sought from the position kept
        // here.
        state.File.Seek(position);
        state.File.BlockRead(&state.CurEntry, sizeof state.CurEntry);
        position += sizeof state.CurEntry;
        if (state.BigEndian) SwapIFDEntry(state.CurEntry);
        handler(state.CurEntry);
        // When the tag occurs twice, the last entry wins.
        if (pointerOffset != nullptr && state.CurEntry.Tag == pointerTag) {
            *pointerOffset = static_cast<std::uint16_t>(state.CurEntry.Value & 0xFFFFu);
            if (pointerMet != nullptr) *pointerMet = true;
        }
    }
}

void WalkExifDirectories(TExifParseState& state, const TWalkHandlers& handlers) {
    WalkDirectory(state, state.TiffHeader.IFD0Offset, handlers.MainEntry, ExifIFDPointerTag,
                  &state.ExifIFDOffset, &state.HasExifIFD);
    if (!state.HasExifIFD) return;
    WalkDirectory(state, state.ExifIFDOffset, handlers.MainEntry, MakerNoteTag,
                  &state.MakerNoteOffset, &state.HasMakerNote);
    if (!state.HasMakerNote || !handlers.WalkMakerNote()) return;
    WalkDirectory(state, state.MakerNoteOffset, handlers.MakerNoteEntry);
}

std::string ReadEntryText(TExifParseState& state, const TIFDEntry& entry) {
    std::array<char, MaxText> buffer{};
    std::size_t length;
    if (entry.Count <= 4) {
        const std::array<char, 4> field = ValueFieldBytes(entry, state.BigEndian);
        length = entry.Count;
        std::copy_n(field.begin(), length, buffer.begin());
    } else {
        // A longer text keeps its first MaxText bytes; the rest is never read.
        length = std::min<std::size_t>(entry.Count, buffer.size());
        SeekExif(state, entry.Value);
        state.File.BlockRead(buffer.data(), length);
    }
    // The search ends at length: a text without a NUL keeps all bytes read, and a count of 0 gives
    // an empty string.
    const auto end = std::find(buffer.begin(), buffer.begin() + length, '\0');
    return std::string(buffer.begin(), end);
}

TRational ReadRationalAt(TExifParseState& state, std::uint32_t offset) {
    TRational rational;
    std::uint32_t parts[2];
    SeekExif(state, offset);
    state.File.BlockRead(parts, sizeof parts);
    if (state.BigEndian) {
        SwapLong(parts[0]);
        SwapLong(parts[1]);
    }
    rational.Numerator = parts[0];
    rational.Denominator = parts[1];
    // One test serves both quotients, since a nonzero denominator is also nonzero as a signed
    // number. The parts 0xFFFFFFFF and 3 give -1/3 as Signed but 1431655765 as Unsigned.
    if (rational.HasQuotient()) {
        rational.Unsigned = double(rational.Numerator) / double(rational.Denominator);
        rational.Signed = double(static_cast<std::int32_t>(rational.Numerator)) /
                          double(static_cast<std::int32_t>(rational.Denominator));
    }
    return rational;
}

}  // namespace ExifContainer
