/*
 * Builds small JPEG and Exif files byte by byte, opens them in a TExifParseState and checks what
 * the container functions read back or raise. Data goes from the TExifFile builder or a plain byte
 * list through a temporary file into state_. ReadFraming has to run before a directory walk,
 * because it finds the byte order and the offset of IFD0 that the walk uses. Directory and value
 * offsets count from the TIFF header, which starts at file byte 12, so offset 8 is file byte 20.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "exif/ExifContainer.h"
#include "platform/core/Errors.h"
#include "tests/support/ExifFixture.h"

using namespace ExifContainer;
using ExifFixture::TBytes;
using ExifFixture::TExifFile;

namespace {

// Opens bytes written to a temporary file in a parse state.
class ContainerTest : public ::testing::Test {
protected:
    void Open(const TBytes& bytes) {
        const std::string path = folder_.File("c.jpg");
        ExifFixture::WriteBytes(path, bytes);
        // Tests open several files in turn with one state, so flags and offsets of the last file
        // are dropped before the next is opened.
        state_.Reset();
        state_.File.Open(path);
    }
    void Open(const TExifFile& file) { Open(file.Build()); }

    // Tags handed to the handler, by directory walk.
    std::vector<std::uint16_t> WalkTags(bool wantMakerNote = true) {
        std::vector<std::uint16_t> tags;
        const TEntryHandler record = [&](const TIFDEntry& entry) { tags.push_back(entry.Tag); };
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_EQ(ReadFraming(state_), TFraming::Exif);
        // The same recorder takes the entries of the main directories and of the maker note, so
        // the tags come out in one list in walking order. The middle function decides whether the
        // maker note is walked at all.
        WalkExifDirectories(state_, {record, [&] { return wantMakerNote; }, record});
        return tags;
    }

    // The first entry of IFD0, converted.
    TIFDEntry FirstEntry() {
        TIFDEntry first{};
        // The walk has no early end, so this flag keeps later entries from replacing the first. If
        // there is no entry, the check below fails and a zeroed entry is returned.
        bool seen = false;
        EXPECT_EQ(ReadFraming(state_), TFraming::Exif);
        WalkDirectory(state_, state_.TiffHeader.IFD0Offset, [&](const TIFDEntry& entry) {
            if (!seen) first = entry;
            seen = true;
        });
        EXPECT_TRUE(seen);
        return first;
    }

    // Members are destroyed in reverse order, so the state with its open file goes before the
    // folder that holds the file.
    ExifFixture::TTempFolder folder_;
    TExifParseState state_;
};

TBytes Header(std::initializer_list<std::uint8_t> bytes) { return TBytes(bytes); }

}  // namespace

TEST(ByteOrderHelpers, SwapWordLongAndEntry) {
    std::uint16_t word = 0x1234;
    SwapWord(word);
    EXPECT_EQ(word, 0x3412);
    std::uint32_t value = 0x12345678;
    SwapLong(value);
    EXPECT_EQ(value, 0x78563412u);

    // Each field is swapped within its own width: the tag 0x0F01 becomes 0x010F by two bytes, the
    // count 0x06000000 becomes 6 by four.
    TIFDEntry entry{0x0F01, 0x0200, 0x06000000, 0x08000000};
    SwapIFDEntry(entry);
    EXPECT_EQ(entry.Tag, 0x010F);
    EXPECT_EQ(entry.DataType, 2);
    EXPECT_EQ(entry.Count, 6u);
    EXPECT_EQ(entry.Value, 8u);
}

TEST(ByteOrderHelpers, GetShortValueTakesTheFirstTwoFieldBytes) {
    // Field bytes 00 01 00 00 in "MM" and 01 00 00 00 in "II" both hold 1.
    TIFDEntry big{0, 3, 1, 0};
    std::memcpy(&big.Value, "\x00\x01\x00\x00", 4);
    // On a little-endian machine the copied bytes read as 0x00000100, and the swap makes them
    // 0x00010000. The short now sits in the upper 16 bits, which is why GetShortValue has to be
    // told the byte order.
    SwapLong(big.Value);
    EXPECT_EQ(GetShortValue(big, true), 1);
    TIFDEntry little{0, 3, 1, 0};
    std::memcpy(&little.Value, "\x01\x00\x00\x00", 4);
    // Without a swap the value is 0x00000001 and the short is in the lower 16 bits.
    EXPECT_EQ(GetShortValue(little, false), 1);
}

TEST_F(ContainerTest, FramingTests) {
    struct Case {
        const char* name;
        TBytes bytes;
        TFraming framing;
        std::string identifier;
    };
    // The cases show what decides: the first two bytes, the six identifier bytes with their NULs,
    // and the byte order mark. Marker, segment length and the 42 of the TIFF header may hold
    // anything. The JFIF file ends after 12 bytes, so it must be turned down before the TIFF
    // header is read.
    const std::vector<Case> cases = {
        {"end-of-image first", Header({0xFF, 0xD9, 0xFF, 0xE1, 0,  8, 'E', 'x', 'i', 'f',
                                       0,    0,    'I',  'I',  42, 0, 8,   0,   0,   0}),
         TFraming::NotJpeg, "Exif"},
        {"JFIF first", Header({0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1}),
         TFraming::NotExif, "JFIF"},
        {"identifier without NUL",
         Header({0xFF, 0xD8, 0xFF, 0xE1, 0, 8, 'E', 'x', 'i', 'f', 'x', 'y'}), TFraming::NotExif,
         "Exifxy"},
        {"lower-case exif", Header({0xFF, 0xD8, 0xFF, 0xE1, 0, 8, 'e', 'x', 'i', 'f', 0, 0}),
         TFraming::NotExif, "exif"},
        {"any marker, length and magic",
         Header({0xFF, 0xD8, 0x12, 0x34, 0x56, 0x78, 'E', 'x', 'i', 'f',
                 0,    0,    'M',  'M',  0,    7,    0,   0,   0,   8}),
         TFraming::Exif, "Exif"},
        {"unknown byte order", Header({0xFF, 0xD8, 0xFF, 0xE1, 0,  8, 'E', 'x', 'i', 'f',
                                       0,    0,    'I',  'M',  42, 0, 8,   0,   0,   0}),
         TFraming::UnknownByteOrder, "Exif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.bytes);
        EXPECT_EQ(ReadFraming(state_), c.framing);
        // The identifier can be read after a refusal too. It ends at the first NUL, or after six
        // bytes if there is none, as in "Exifxy".
        EXPECT_EQ(IdentifierText(state_.FileHeader), c.identifier);
    }
}

TEST_F(ContainerTest, BigEndianIFD0OffsetIsConverted) {
    Open(Header({0xFF, 0xD8, 0xFF, 0xE1, 0,  8, 'E', 'x', 'i', 'f', 0,
                 0,    'M',  'M',  0,    42, 0, 0,   0,   8,   0,   0}));
    ASSERT_EQ(ReadFraming(state_), TFraming::Exif);
    EXPECT_TRUE(state_.BigEndian);
    EXPECT_EQ(state_.TiffHeader.IFD0Offset, 8u);  // file offset 20
    // Starts at -1, so a single call would already show as 0. The file ends right after the entry
    // count, so a walk that went on to read a link to a next directory would fail here.
    int entries = -1;
    WalkDirectory(state_, state_.TiffHeader.IFD0Offset, [&](const TIFDEntry&) { ++entries; });
    EXPECT_EQ(state_.EntryCount, 0);
    EXPECT_EQ(entries, -1);
}

TEST_F(ContainerTest, ShortFilesAreInputOutputErrors) {
    // Opening an empty file works; the first read is what fails.
    Open(TBytes{});
    EXPECT_THROW(ReadFraming(state_), EInOutError);
    // 15 bytes: the identifier passes, the TIFF header cannot be read.
    Open(Header({0xFF, 0xD8, 0xFF, 0xE1, 0, 8, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42}));
    EXPECT_THROW(ReadFraming(state_), EInOutError);
}

TEST_F(ContainerTest, WalkVisitsIFD0ExifIFDAndMakerNoteInOrder) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "MM" : "II");
        TExifFile file(bigEndian);
        file.Ifd0().ShortValue(0x0112, 1);
        file.Exif().ShortValue(0xA001, 1);
        file.MakerNote().ShortValue(0x0002, 5);
        Open(file);
        EXPECT_EQ(WalkTags(), (std::vector<std::uint16_t>{0x0112, 0x8769, 0xA001, 0x927C, 0x0002}));
        Open(file);
        // Declining the maker note skips its directory, but its pointer entry 0x927C is still
        // handed over as part of the Exif IFD.
        EXPECT_EQ(WalkTags(false), (std::vector<std::uint16_t>{0x0112, 0x8769, 0xA001, 0x927C}));
    }
}

TEST_F(ContainerTest, WithoutPointersNoFurtherDirectory) {
    TExifFile file;
    file.Ifd0().ShortValue(0x0112, 1);
    Open(file);
    EXPECT_EQ(WalkTags(), (std::vector<std::uint16_t>{0x0112}));
    EXPECT_FALSE(state_.HasExifIFD);
}

TEST_F(ContainerTest, EmptyExifIFDYieldsNoMakerNotePointer) {
    TExifFile file;
    // Writes the pointer to an Exif IFD without entries, so the directory counts as present while
    // no maker note can be found in it.
    file.UseExifIfd();
    Open(file);
    EXPECT_EQ(WalkTags(), (std::vector<std::uint16_t>{0x8769}));
    EXPECT_TRUE(state_.HasExifIFD);
    EXPECT_FALSE(state_.HasMakerNote);
}

TEST_F(ContainerTest, PointerKeepsItsLow16Bits) {
    // 0x10008 leads to offset 8: IFD0 itself, walked again as the Exif IFD.
    TExifFile file;
    file.Ifd0().Field(0x8769, ExifFixture::Long, 1, 0x10008);
    Open(file);
    // The second walk meets 0x8769 again but does not follow it; otherwise a directory that points
    // to itself would be walked without end.
    EXPECT_EQ(WalkTags(), (std::vector<std::uint16_t>{0x8769, 0x8769}));
    EXPECT_EQ(state_.ExifIFDOffset, 8);
}

// Only the Exif IFD and maker-note pointers are cut to 16 bits; IFD0's offset
// and the offsets of values are used whole, so 0x10000 more lies past the end.
TEST_F(ContainerTest, OnlyThePointersAreCutTo16Bits) {
    TExifFile file;
    file.Ifd0().Ratio(0x829D, 28, 10);
    file.MakerNote().ShortValue(0x0002, 5);
    const TBytes bytes = file.Build();
    const std::vector<std::uint16_t> tags = {0x829D, 0x8769, 0x927C, 0x0002};
    Open(bytes);
    ASSERT_EQ(WalkTags(), tags);
    // Kept in a local because the next Open resets the state.
    const std::uint16_t noteOffset = state_.MakerNoteOffset;
    // Byte 2 of a little-endian value field holds its bits 16 to 23.
    const std::size_t ifd0OffsetHigh = 12 + 4 + 2;
    // 12 to the TIFF header, 8 over it, 2 over the entry count, 8 to the value field of the first
    // entry and 2 to its third byte: file byte 32.
    const std::size_t rationalOffsetHigh = 12 + 8 + 2 + 8 + 2;
    // The same steps inside the Exif IFD, whose first entry is the maker-note pointer. They need
    // the offset found by the walk above, hence the ASSERT there.
    const std::size_t notePointerHigh = 12 + state_.ExifIFDOffset + 2 + 8 + 2;

    TBytes farNote = bytes;
    farNote[notePointerHigh] = 1;
    Open(farNote);
    EXPECT_EQ(WalkTags(), tags);
    EXPECT_EQ(state_.MakerNoteOffset, noteOffset);

    TBytes farValue = bytes;
    farValue[rationalOffsetHigh] = 1;
    Open(farValue);
    EXPECT_THROW(ReadRationalAt(state_, FirstEntry().Value), EInOutError);

    TBytes farIfd0 = bytes;
    // Turns the offset 8 into 0x10008, far behind the end of this small file.
    farIfd0[ifd0OffsetHigh] = 1;
    Open(farIfd0);
    EXPECT_THROW(WalkTags(), EInOutError);
}

TEST_F(ContainerTest, HandlerMaySeekAnywhere) {
    TExifFile file;
    file.Ifd0().Text(0x010F, "Canon").Text(0x0110, "Canon EOS D60").ShortValue(0x0112, 1);
    Open(file);
    std::vector<std::string> texts;
    ASSERT_EQ(ReadFraming(state_), TFraming::Exif);
    // Both texts are longer than the four bytes of a value field, so reading them moves the file
    // position in the middle of the walk. The second text comes out right only if the walk finds
    // its own way back to the next entry.
    WalkDirectory(state_, 8, [&](const TIFDEntry& e) {
        if (e.DataType == ExifFixture::Ascii) texts.push_back(ReadEntryText(state_, e));
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"Canon", "Canon EOS D60"}));
    EXPECT_EQ(state_.EntryCount, 3);
}

TEST_F(ContainerTest, DirectoryPastTheEndIsAnInputOutputError) {
    TExifFile file;
    // 0xFFF0 fits in 16 bits, so the cut leaves it alone and it really lies past the end.
    file.Ifd0().Field(0x8769, ExifFixture::Long, 1, 0xFFF0);
    Open(file);
    EXPECT_THROW(WalkTags(), EInOutError);
}

TEST_F(ContainerTest, EntryTexts) {
    struct Case {
        const char* name;
        TBytes data;  // the text's bytes as stored
        std::uint32_t count;
        std::string text;
    };
    // 300 bytes with the NUL last; the text is cut to 256 characters before the NUL is reached.
    std::vector<std::uint8_t> longText(300, 'x');
    longText.back() = 0;
    const std::vector<Case> cases = {
        {"inline, count 4", {'A', 'B', 'C', 0}, 4, "ABC"},
        {"inline, count 2", {'A', 'B'}, 2, "AB"},
        {"count 0", {}, 0, ""},
        {"count 20, NUL last", TBytes(19, 'a'), 20, std::string(19, 'a')},
        {"NUL inside", {'a', 'b', 0, 'c', 'd', 'e', 0}, 7, "ab"},
        {"longer than the buffer keeps 256", longText, 300, std::string(256, 'x')},
        {"first byte NUL", {0, 'a', 'b', 'c', 'd', 0}, 6, ""},
    };
    for (bool bigEndian : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (bigEndian ? " MM" : " II"));
            TBytes data = c.data;
            // Pads the data to the stored count, which also gives the 19 letter case its closing
            // NUL.
            data.resize(c.count, 0);
            TExifFile file(bigEndian);
            file.Ifd0().Raw(0x010F, ExifFixture::Ascii, c.count, data);
            Open(file);
            EXPECT_EQ(ReadEntryText(state_, FirstEntry()), c.text);
        }
    }
}

TEST_F(ContainerTest, TextPastTheEndIsAnInputOutputError) {
    TExifFile file;
    // Six bytes do not fit in the value field, so 0x7000 is taken as an offset, and nothing is
    // stored there.
    file.Ifd0().Field(0x010F, ExifFixture::Ascii, 6, 0x7000);
    Open(file);
    EXPECT_THROW(ReadEntryText(state_, FirstEntry()), EInOutError);
}

TEST_F(ContainerTest, Rationals) {
    struct Case {
        std::uint32_t numerator, denominator;
        double unsignedQuotient, signedQuotient;
    };
    // Both readings come from the same 32 bits: 0xFFFFFFFE is 4294967294 unsigned and -2 signed,
    // so over 3 it gives two different quotients.
    const std::vector<Case> cases = {
        {0xFFFFFFFF, 1, 4294967295.0, -1.0},
        {28, 10, 2.8, 2.8},
        {0xFFFFFFFE, 3, 4294967294.0 / 3, -2.0 / 3},
        {1, 0xFFFFFFFF, 1 / 4294967295.0, -1.0},
    };
    for (bool bigEndian : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
            TExifFile file(bigEndian);
            file.Ifd0().Ratio(0x829D, c.numerator, c.denominator);
            Open(file);
            const TRational r = ReadRationalAt(state_, FirstEntry().Value);
            EXPECT_EQ(r.Numerator, c.numerator);
            EXPECT_EQ(r.Denominator, c.denominator);
            EXPECT_TRUE(r.HasQuotient());
            EXPECT_DOUBLE_EQ(r.Unsigned, c.unsignedQuotient);
            EXPECT_DOUBLE_EQ(r.Signed, c.signedQuotient);
        }
    }
}

TEST_F(ContainerTest, ZeroDenominatorHasNoQuotient) {
    TExifFile file;
    file.Ifd0().Ratio(0x829D, 5, 0);
    Open(file);
    // A zero denominator raises nothing. The stored numbers stay readable, and callers ask
    // HasQuotient before they use a quotient.
    const TRational r = ReadRationalAt(state_, FirstEntry().Value);
    EXPECT_FALSE(r.HasQuotient());
    EXPECT_EQ(r.Numerator, 5u);
}

TEST_F(ContainerTest, RationalPastTheEndIsAnInputOutputError) {
    TExifFile file;
    // With the 12 bytes before the TIFF header added, this offset would wrap to 11 in 32 bits and
    // land inside the file, so the error also shows that the sum is made wider.
    file.Ifd0().Field(0x829D, ExifFixture::Rational, 1, 0xFFFFFFFF);
    Open(file);
    EXPECT_THROW(ReadRationalAt(state_, FirstEntry().Value), EInOutError);
}

TEST_F(ContainerTest, ResetClosesAndForgets) {
    // A big-endian file with a maker note gives the flags and offsets values other than their
    // defaults, so the checks after Reset have something to see.
    TExifFile file(true);
    file.UseMakerNote();
    Open(file);
    WalkTags();
    ASSERT_TRUE(state_.HasMakerNote);
    state_.Reset();
    EXPECT_FALSE(state_.File.IsOpen());
    EXPECT_FALSE(state_.BigEndian);
    EXPECT_FALSE(state_.HasExifIFD);
    EXPECT_FALSE(state_.HasMakerNote);
    EXPECT_EQ(state_.ExifIFDOffset, 0);
    EXPECT_EQ(state_.MakerNoteOffset, 0);
}
