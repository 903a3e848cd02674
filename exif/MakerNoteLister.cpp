#include "exif/MakerNoteLister.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "exif/ExifContainer.h"
#include "platform/core/Errors.h"

namespace MakerNoteLister {

namespace {

using namespace ExifContainer;

constexpr std::uint16_t ModelTag = 0x0110;

constexpr std::uint16_t AsciiType = 2;
constexpr std::uint16_t ShortType = 3;
constexpr std::uint16_t LongType = 4;

// The only models whose maker note is listed, compared byte for byte.
constexpr std::array<std::string_view, 3> ListedModels = {
    "Canon EOS D30",
    "Canon EOS D60",
    "Canon EOS 10D",
};

// One entry yields at most this many SHORT values; a longer entry shows its
// first MaxShorts, like a text longer than the string buffer.
constexpr std::size_t MaxShorts = 256;

// The lister's own parse state, apart from the camera-data reader's.
TExifParseState NoteState;
bool NoteModelListed = false;
std::string NoteText;

void AppendNumber(const char* format, std::uint32_t value) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, format, value);
    NoteText.append(digits, static_cast<std::size_t>(length));
}

void CheckMakeModel(const TIFDEntry& entry) {
    if (entry.Tag != ModelTag) return;
    const std::string model = ReadEntryText(NoteState, entry);
    NoteModelListed =
        std::find(ListedModels.begin(), ListedModels.end(), model) != ListedModels.end();
}

void AppendShorts(const TIFDEntry& entry) {
    std::array<std::uint16_t, MaxShorts> values{};
    const std::size_t count = std::min<std::size_t>(entry.Count, values.size());
    if (entry.Count <= 2) {
        const std::array<char, 4> field = ValueFieldBytes(entry, NoteState.BigEndian);
        std::memcpy(values.data(), field.data(), field.size());
    } else {
        SeekExif(NoteState, entry.Value);
        NoteState.File.BlockRead(values.data(), count * sizeof values[0]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (NoteState.BigEndian) SwapWord(values[i]);
        if (i > 0) NoteText += ',';
        AppendNumber("%6u", values[i]);
    }
}

void FormatMakerNoteEntry(const TIFDEntry& entry) {
    // The head goes in first, so that an entry whose values cannot be read
    // still shows it.
    NoteText += '[';
    AppendNumber("%u", entry.Tag);
    NoteText += ':';
    AppendNumber("%u", entry.DataType);
    NoteText += ':';
    AppendNumber("%u", entry.Count);
    NoteText += ']';
    switch (entry.DataType) {
        case AsciiType:
            NoteText += ReadEntryText(NoteState, entry);
            NoteText += ' ';
            break;
        case ShortType:
            AppendShorts(entry);
            break;
        case LongType:
            AppendNumber("%6u", entry.Value);
            break;
        default:
            break;
    }
}

}  // namespace

void ListCanonMakerNote(const std::string& fileName, std::string& text) {
    NoteState.Reset();
    NoteState.File.Open(fileName);
    const TFileGuard closeOnExit(NoteState);
    NoteModelListed = false;
    NoteText.clear();
    try {
        // A file that is not Exif JPEG lists as the empty text.
        if (ReadFraming(NoteState) == TFraming::Exif) {
            WalkExifDirectories(
                NoteState, {CheckMakeModel, [] { return NoteModelListed; }, FormatMakerNoteEntry});
        }
    } catch (const EInOutError&) {
        // A damaged file ends the listing; what was rendered up to there stands.
    }
    text = NoteText;
}

}  // namespace MakerNoteLister
