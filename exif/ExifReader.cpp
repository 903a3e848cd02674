#include "exif/ExifReader.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "exif/ExifContainer.h"
#include "exif/ExifNumbers.h"
#include "exif/ExifTables.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"

namespace ExifReader {

// These five are emptied at the start of each read and filled by JoinTexts at its end. When the
// framing ends a read early, only ExifCamera gets a text.
std::string ExifCamera;
std::string ExifDate;
std::string ExifExposure;
std::string ExifLens;
std::string ExifExtra;

namespace {

using namespace ExifContainer;
using ExifNumbers::OneDecimal;
using ExifNumbers::RoundToEven;
using ExifNumbers::WholeNumber;

constexpr std::string_view ErrorReadPStr = " ** Exif Err: ReadPStr **";
constexpr std::string_view ErrorReadRational = " ** Exif Err: ReadRational **";
constexpr std::string_view ErrorExif = " ** Exif Error **";

// One file at a time: the state of the read in progress.
TExifParseState Exif;
std::array<std::string, SlotCount> ExifItems;
std::string ExifError;
bool IsCanon = false;
bool IsEOS = false;
bool HasParameters = false;
bool IsEOS10D = false;

// Canon maker-note blocks: read whole, the words used are listed below.
constexpr std::size_t CameraSettingsWords = 46;
// Word 42, the colour tone, lies beyond these 32 words, so it is there only after the 46-word
// read.
constexpr std::size_t CameraSettingsShortRead = 32;  // words 0..31 unless 10D
constexpr std::size_t ShotInfoWords = 25;

enum TCameraSettingsWord : std::size_t {
    WordQuality = 3,
    WordFocusMode = 7,
    WordImageSize = 10,
    WordShootingMode = 11,
    WordContrast = 13,
    WordSaturation = 14,
    WordSharpness = 15,
    WordMetering = 17,
    WordExposureMode = 20,
    WordLongFocal = 23,
    WordShortFocal = 24,
    WordFlash = 29,
    WordColorTone = 42,
};
constexpr std::size_t WordWhiteBalance = 7;  // of the shot info

void ClearRead() {
    for (std::string& item : ExifItems) item.clear();
    ExifError.clear();
    ExifCamera.clear();
    ExifDate.clear();
    ExifExposure.clear();
    ExifLens.clear();
    ExifExtra.clear();
    Exif.Reset();
    IsCanon = IsEOS = HasParameters = IsEOS10D = false;
}

// Runs one read of an entry's values; an input/output error sets the given
// error text and gives false, and the walk goes on.
template <typename TRead>
bool TryRead(std::string_view errorText, TRead read) {
    try {
        read();
        return true;
    } catch (const EInOutError&) {
        // Holds one message, so a later error replaces an earlier one. Exceptions of other types
        // pass through here and through ReadExif.
        ExifError = errorText;
        return false;
    }
}

bool ReadPStr(const TIFDEntry& entry, std::string& text) {
    return TryRead(ErrorReadPStr, [&] { text = ReadEntryText(Exif, entry); });
}

bool ReadRational(std::uint32_t offset, TRational& rational) {
    return TryRead(ErrorReadRational, [&] { rational = ReadRationalAt(Exif, offset); });
}

// A rational the rules can compute with: read, and with a quotient. A zero
// denominator is no error of the file's reading; the entry just shows nothing.
bool ReadNumber(const TIFDEntry& entry, TRational& rational) {
    return ReadRational(entry.Value, rational) && rational.HasQuotient();
}

// Sets the slot when the rule could form its text; a number that cannot be
// shown leaves the slot as it was.
void SetSlot(int slot, const std::optional<std::string>& text) {
    if (text) ExifItems[slot] = *text;
}

std::optional<std::string> Prefixed(std::string_view prefix, const std::optional<std::string>& text,
                                    std::string_view suffix = {}) {
    if (!text) return std::nullopt;
    // OneDecimal pads to four characters, so 5.7 becomes "F 5.7" and 11.3 becomes "F11.3".
    return std::string(prefix) + *text + std::string(suffix);
}

// An aperture from its APEX value: the F-number is 2 to the power q / 2.
std::optional<std::string> ApexAperture(double apex) {
    // An APEX value of 5 gives 2 to the power 2.5, about 5.657, shown as "F 5.7".
    return Prefixed("F", OneDecimal(std::pow(2.0, apex / 2)));
}

// A shutter time in seconds above a quarter second, otherwise as a fraction.
std::optional<std::string> ShutterFromApex(double apex) {
    // An APEX value of 7 gives 1/128 second and "1/128"; 2 gives exactly 0.25, which is not above
    // the limit, so "1/4"; -1 gives 2 seconds and " 2.0sec".
    const double seconds = std::pow(2.0, -apex);
    if (seconds > 0.25) return Prefixed("", OneDecimal(seconds), "sec");
    if (seconds == 0) return std::nullopt;  // underflowed: no reciprocal to show
    return Prefixed("1/", WholeNumber(1 / seconds));
}

std::optional<std::string> ExposureTimeText(const TRational& time) {
    if (time.Unsigned > 0.25) return Prefixed("", OneDecimal(time.Unsigned), "sec");
    std::uint32_t numerator = time.Numerator;
    std::uint32_t denominator = time.Denominator;
    // Tenths are reduced: 10/1250 becomes "1/125". The division drops a remainder, so 10/1255
    // gives the same text. Other numerators stay as stored, as in "2/500".
    if (numerator == 10 && denominator >= 10) {
        numerator = 1;
        denominator /= 10;
    }
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::optional<std::string> ExposureBiasText(double bias) {
    const std::optional<std::string> value = OneDecimal(bias);
    // The sign is chosen from the unrounded bias: 0 shows "± 0.0", but 0.04 shows "+ 0.0". A
    // negative bias needs no prefix because OneDecimal writes the minus, as in "-0.7" for -2/3.
    if (bias == 0) return Prefixed("±", value);
    if (bias > 0) return Prefixed("+", value);
    return value;
}

// "YYYY:MM:DD hh:mm:ss" with the date's colons made dashes; a shorter text
// gets the replacements that fall inside it.
std::string DateText(std::string text) {
    // "2004:05:06 10:11:12" becomes "2004-05-06 10:11:12"; the colons of the time stay.
    for (std::size_t position : {4u, 7u})
        if (position < text.size()) text[position] = '-';
    return text;
}

void SetModelFlags(const std::string& model) {
    // Cleared first, so a model that is not in the table leaves all three false even after an
    // earlier model entry.
    IsEOS = HasParameters = IsEOS10D = false;
    for (const TCanonModel& eos : CanonEOSModels) {
        if (model != eos.Model) continue;
        IsEOS = true;
        HasParameters = eos.HasParameters;
        IsEOS10D = eos.IsEOS10D;
    }
}

// A Canon block at an Exif offset; a read error is the reader's general one.
template <std::size_t N>
bool ReadWords(std::uint32_t offset, std::array<std::uint16_t, N>& words, std::size_t count) {
    return TryRead(ErrorExif, [&] {
        SeekExif(Exif, offset);
        // The words arrive in file order and the caller swaps them. The count must not exceed N,
        // or the read would run past the array.
        Exif.File.BlockRead(words.data(), count * sizeof(std::uint16_t));
    });
}

std::string PictureParameters(const std::array<std::uint16_t, CameraSettingsWords>& words) {
    std::string text(TextOf(CanonContrasts, words[WordContrast]));
    text += TextOf(CanonSharpnesses, words[WordSharpness]);
    text += TextOf(CanonSaturations, words[WordSaturation]);
    // For other models word 42 was not read and is still zero, so it says nothing about the tone.
    if (IsEOS10D) text += TextOf(CanonColorTones, words[WordColorTone]);
    return text;
}

void ProcessCameraSettings(const TIFDEntry& entry) {
    std::array<std::uint16_t, CameraSettingsWords> words{};
    if (!ReadWords(entry.Value, words, IsEOS10D ? CameraSettingsWords : CameraSettingsShortRead))
        return;
    if (Exif.BigEndian)
        for (std::uint16_t& word : words) SwapWord(word);

    std::string_view mode = TextOf(CanonShootingModes, words[WordShootingMode]);
    ExifItems[SlotCanonSize] = std::string(TextOf(CanonImageSizes, words[WordImageSize])) +
                               std::string(TextOf(CanonQualities, words[WordQuality]));
    if (IsEOS) {
        // ProcessRationalEntry leaves an EOS focal length without its unit so that the zoom range
        // can follow the number: "50" with the words 28 and 105 becomes "50(28-105)mm", and with
        // equal words "50mm". This needs the Exif IFD to be walked before the maker note.
        std::string& focal = ExifItems[SlotFocalLength];
        if (words[WordShortFocal] == words[WordLongFocal])
            focal += "mm";
        else
            focal += "(" + std::to_string(words[WordShortFocal]) + "-" +
                     std::to_string(words[WordLongFocal]) + ")mm";
        mode = TextOf(CanonExposureModes, words[WordExposureMode], mode);
        ExifItems[SlotCanonFocus] = TextOf(CanonFocusModes, words[WordFocusMode]);
        if (HasParameters) ExifItems[SlotCanonParameters] = PictureParameters(words);
        ExifItems[SlotCanonMetering] = TextOf(CanonMeteringModes, words[WordMetering]);
        // The maker note is walked last, so this replaces what tag 0x9209 stored, also with an
        // empty text.
        if (IsEOS10D) ExifItems[SlotFlash] = words[WordFlash] != 0 ? "発光" : "";
    }
    ExifItems[SlotCanonMode] = mode;
}

void ProcessShotInfo(const TIFDEntry& entry) {
    std::array<std::uint16_t, ShotInfoWords> words{};
    if (!ReadWords(entry.Value, words, ShotInfoWords)) return;
    std::uint16_t whiteBalance = words[WordWhiteBalance];
    if (Exif.BigEndian) SwapWord(whiteBalance);
    ExifItems[SlotCanonWhiteBalance] = TextOf(CanonWhiteBalances, whiteBalance);
}

// The rules for the rational tags; each leaves its slot alone when the
// value cannot be read or has no number.
void ProcessRationalEntry(const TIFDEntry& entry) {
    TRational value;
    if (!ReadNumber(entry, value)) return;
    switch (entry.Tag) {
        case 0x9202:
            SetSlot(SlotAperture, ApexAperture(value.Unsigned));
            break;
        case 0x829D:
            SetSlot(SlotFNumber, Prefixed("F", OneDecimal(value.Unsigned)));
            break;
        case 0x9201:
            // Exposures longer than one second have a negative APEX value, so the signed quotient
            // is needed. Read as unsigned, -1/1 would be 4294967295, and the time would underflow
            // to zero and show nothing.
            SetSlot(SlotShutterSpeed, ShutterFromApex(value.Signed));
            break;
        case 0x829A:
            SetSlot(SlotExposureTime, ExposureTimeText(value));
            break;
        case 0x9204:
            SetSlot(SlotExposureBias, ExposureBiasText(value.Signed));
            break;
        case 0x920A: {
            const std::optional<std::int64_t> focal = RoundToEven(value.Unsigned);
            // For an EOS model the unit is left to ProcessCameraSettings, so the model entry must
            // have set IsEOS before this one is met.
            if (focal) ExifItems[SlotFocalLength] = std::to_string(*focal) + (IsEOS ? "" : "mm");
            break;
        }
        case 0x9205:
            SetSlot(SlotMaxAperture, ApexAperture(value.Unsigned));
            break;
    }
}

void ProcessExifEntry(const TIFDEntry& entry) {
    std::string text;
    const std::uint16_t value = GetShortValue(entry, Exif.BigEndian);
    switch (entry.Tag) {
        case 0x010F:
            // The match is exact. After a failed read IsCanon keeps its value, which is false at
            // the start of a file, and the maker note is then not walked.
            if (ReadPStr(entry, text)) IsCanon = text == "Canon";
            break;
        case 0x0110:
            if (!ReadPStr(entry, text)) break;
            SetModelFlags(text);
            ExifItems[SlotModel] = text;
            break;
        case 0xA001:
            ExifItems[SlotColorSpace] = value == 1 ? "sRGB" : "";
            break;
        case 0x9003:
            if (ReadPStr(entry, text)) ExifItems[SlotDate] = DateText(text);
            break;
        case 0x9202:
        case 0x829D:
        case 0x9201:
        case 0x829A:
        case 0x9204:
        case 0x920A:
        case 0x9205:
            ProcessRationalEntry(entry);
            break;
        case 0x8827:
            ExifItems[SlotISO] = "ISO" + std::to_string(value);
            break;
        case 0x9207:
            ExifItems[SlotMetering] = TextOf(MeteringModes, value);
            break;
        case 0x8822:
            ExifItems[SlotExposureProgram] = TextOf(ExposurePrograms, value, OtherExposureProgram);
            break;
        case 0x9209:
            ExifItems[SlotFlash] = value == 1 ? "発光" : "";
            break;
        case 0x0001:
            ProcessCameraSettings(entry);
            break;
        case 0x0004:
            if (IsEOS) ProcessShotInfo(entry);
            break;
    }
}

// Has to wait for the end of the walk, since either entry of a pair may come first in the file.
// The APEX aperture wins over the F-number, and the exposure time over the shutter speed. EOS
// models drop the general metering and program texts, because ProcessCameraSettings fills Canon
// slots for them.
void ApplyPreferences() {
    if (!ExifItems[SlotAperture].empty()) ExifItems[SlotFNumber].clear();
    if (!ExifItems[SlotExposureTime].empty()) ExifItems[SlotShutterSpeed].clear();
    if (IsEOS) {
        ExifItems[SlotMetering].clear();
        ExifItems[SlotExposureProgram].clear();
    }
}

// The separator stands before every item, the first included, and empty slots leave no gap: "A"
// and "B" with two spaces give "  A  B".
std::string JoinSlots(int first, int last, std::string_view separator) {
    std::string text;
    for (int slot = first; slot <= last; ++slot)
        if (!ExifItems[slot].empty()) text += std::string(separator) + ExifItems[slot];
    return text;
}

void JoinTexts() {
    // The last letter shows the byte order, "m" for "MM" and "i" for "II", and is added even when
    // all the slots are empty.
    ExifCamera = JoinSlots(SlotMake, SlotColorSpace, " ") + (Exif.BigEndian ? "  m" : "  i");
    const std::string& date = ExifItems[SlotDate];
    // Drops the century, so "2004-05-06" becomes "04-05-06". The size test also keeps substr from
    // throwing on a text shorter than two characters.
    ExifDate = date.size() > 2 ? date.substr(2) : "";
    ExifExposure = JoinSlots(SlotExposureProgram, SlotISO, "  ");
    ExifLens = JoinSlots(SlotFocalLength, SlotNeverFilled, "  ");
    ExifExtra = JoinSlots(SlotCanonWhiteBalance, SlotFlash, "  ") + ExifError;
}

// The early ends: the file is no Exif JPEG at all, or of unknown byte order.
std::optional<std::string> FramingText(TFraming framing) {
    switch (framing) {
        case TFraming::NotJpeg:
            return "NOT JEPG FILE";
        case TFraming::NotExif:
            // A JPEG whose first segment is a JFIF header shows "JFIF" here.
            return IdentifierText(Exif.FileHeader);
        case TFraming::UnknownByteOrder:
            return " Byte order unknown";
        case TFraming::Exif:
            break;
    }
    return std::nullopt;
}

}  // namespace

void ReadExif(const std::string& path) {
    ClearRead();
    if (!FileExists(path)) return;
    Exif.File.Open(path);
    TFileGuard guard(Exif);
    try {
        if (const std::optional<std::string> early = FramingText(ReadFraming(Exif))) {
            ExifCamera = *early;
            return;
        }
        WalkExifDirectories(Exif, {ProcessExifEntry, [] { return IsCanon; }, ProcessExifEntry});
    } catch (const EInOutError&) {
        ExifError = ErrorExif;
    }
    Exif.File.Close();
    ApplyPreferences();
    JoinTexts();
}

}  // namespace ExifReader
