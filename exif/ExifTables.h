#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The fixed data of the camera-data texts: the slot table and every
// value-to-text table, standard Exif first, then Canon's maker-note words.
namespace ExifReader {

constexpr int SlotCount = 22;

// The tag whose entry feeds each slot. The first slot of a tag is the one its
// rule names; the later 0x0001 slots are filled by the camera-settings rule.
constexpr std::array<std::uint16_t, SlotCount> ExifTags = {
    0x010F,  // 0 Make (never shown)
    0x0110,  // 1 Model
    0xA001,  // 2 ColorSpace
    0x9003,  // 3 DateTimeOriginal
    0x8822,  // 4 ExposureProgram
    0x0001,  // 5 Canon: shooting or exposure mode
    0x9202,  // 6 ApertureValue
    0x829D,  // 7 FNumber
    0x9201,  // 8 ShutterSpeedValue
    0x829A,  // 9 ExposureTime
    0x9204,  // 10 ExposureBiasValue
    0x9207,  // 11 MeteringMode
    0x0001,  // 12 Canon: metering mode
    0x8827,  // 13 ISOSpeedRatings
    0x920A,  // 14 FocalLength (+ Canon zoom range)
    0x9205,  // 15 MaxApertureValue
    0x0001,  // 16 Canon: focus mode
    0x9206,  // 17 never filled
    0x0004,  // 18 Canon shot info: white balance
    0x0001,  // 19 Canon: image size and quality
    0x0001,  // 20 Canon: picture parameters
    0x9209,  // 21 Flash
};

enum TSlot : int {
    SlotMake = 0,
    SlotModel = 1,
    SlotColorSpace = 2,
    SlotDate = 3,
    SlotExposureProgram = 4,
    SlotCanonMode = 5,
    SlotAperture = 6,
    SlotFNumber = 7,
    SlotShutterSpeed = 8,
    SlotExposureTime = 9,
    SlotExposureBias = 10,
    SlotMetering = 11,
    SlotCanonMetering = 12,
    SlotISO = 13,
    SlotFocalLength = 14,
    SlotMaxAperture = 15,
    SlotCanonFocus = 16,
    SlotNeverFilled = 17,
    SlotCanonWhiteBalance = 18,
    SlotCanonSize = 19,
    SlotCanonParameters = 20,
    SlotFlash = 21,
};

// The slot a tag's rule fills: its first place in ExifTags.
constexpr int SlotOfTag(std::uint16_t tag) {
    for (int slot = 0; slot < SlotCount; ++slot)
        if (ExifTags[slot] == tag) return slot;
    return -1;
}
static_assert(SlotOfTag(0x0001) == SlotCanonMode);
static_assert(SlotOfTag(0x0004) == SlotCanonWhiteBalance);

struct TValueText {
    std::uint16_t Value;
    std::string_view Text;
};

// The text of a value, or the given fallback for a value outside the table.
template <std::size_t N>
constexpr std::string_view TextOf(const std::array<TValueText, N>& table, std::uint16_t value,
                                  std::string_view otherwise = {}) {
    for (const TValueText& row : table)
        if (row.Value == value) return row.Text;
    return otherwise;
}

// Exif MeteringMode; 0 and other values show nothing.
constexpr std::array<TValueText, 6> MeteringModes = {{
    {1, "平均"},
    {2, "中央"},
    {3, "Spot"},
    {4, "M.Sp"},
    {5, "分割"},
    {6, "部分"},
}};

// Exif ExposureProgram; 0 shows nothing, an unknown value "その他".
constexpr std::array<TValueText, 9> ExposurePrograms = {{
    {0, ""},
    {1, "Man"},
    {2, "P-AE"},
    {3, "Av"},
    {4, "Tv"},
    {5, "P-depth"},
    {6, "P-Shutter"},
    {7, "人物"},
    {8, "風景"},
}};
constexpr std::string_view OtherExposureProgram = "その他";

// Canon camera settings, word 11.
constexpr std::array<TValueText, 7> CanonShootingModes = {{
    {0, "自動"},
    {2, "風景"},
    {5, "夜景"},
    {8, "人物"},
    {9, "スポーツ"},
    {10, "接写"},
    {15, "発光禁止"},
}};

// Word 10 and word 3.
constexpr std::array<TValueText, 3> CanonImageSizes = {{{0, "Large"}, {1, "Middle"}, {2, "Small"}}};
constexpr std::array<TValueText, 3> CanonQualities = {
    {{2, "-Normal"}, {3, "-Fine"}, {5, "-SFine"}}};

// Word 20: replaces the shooting mode when known.
constexpr std::array<TValueText, 5> CanonExposureModes = {{
    {1, "P-AE"},
    {2, "Tv"},
    {3, "Av"},
    {4, "Man"},
    {5, "A-DEP"},
}};

// Word 7.
constexpr std::array<TValueText, 4> CanonFocusModes = {
    {{0, "AF"}, {1, "AIS"}, {2, "AIF"}, {3, "Man"}}};

// Word 17.
constexpr std::array<TValueText, 3> CanonMeteringModes = {{{3, "評価"}, {4, "部分"}, {5, "中央"}}};

// Words 13, 15, 14 and 42: small signed steps stored as 16-bit words.
constexpr std::array<TValueText, 5> CanonContrasts = {{
    {0, "C: 0"},
    {1, "C:+1"},
    {2, "C:+2"},
    {0xFFFF, "C:-1"},
    {0xFFFE, "C:-2"},
}};
constexpr std::array<TValueText, 5> CanonSharpnesses = {{
    {0, " S: 0"},
    {1, " S:+1"},
    {2, " S:+2"},
    {0xFFFF, " S:-1"},
    {0xFFFE, " S:-2"},
}};
constexpr std::array<TValueText, 5> CanonSaturations = {{
    {0, " D: 0"},
    {1, " D:+1"},
    {2, " D:+2"},
    {0xFFFF, " D:-1"},
    {0xFFFE, " D:-2"},
}};
constexpr std::array<TValueText, 5> CanonColorTones = {{
    {0, "  N"},
    {1, " Y1"},
    {2, " Y2"},
    {0xFFFF, " R1"},
    {0xFFFE, " R2"},
}};

// Shot info, word 7; 7 shows nothing.
constexpr std::array<TValueText, 9> CanonWhiteBalances = {{
    {0, "AWB"},
    {1, "晴天"},
    {2, "曇天"},
    {3, "電球"},
    {4, "蛍光灯"},
    {5, "ストロボ"},
    {6, "カスタム"},
    {8, "日陰"},
    {9, "色温度"},
}};

// The Canon models whose camera settings are decoded beyond size and mode.
struct TCanonModel {
    std::string_view Model;
    bool HasParameters;  // contrast, sharpness, saturation
    bool IsEOS10D;       // the longer settings block, colour tone, flash
};
constexpr std::array<TCanonModel, 6> CanonEOSModels = {{
    {"Canon EOS D30", true, false},
    {"Canon EOS D60", true, false},
    {"Canon EOS-1D", false, false},
    {"Canon EOS-1DS", false, false},
    {"Canon EOS Kiss Digital", false, false},
    {"Canon EOS 10D", true, true},
}};

}  // namespace ExifReader
