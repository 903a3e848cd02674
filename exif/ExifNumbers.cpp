#include "exif/ExifNumbers.h"

#include <cmath>

namespace ExifNumbers {

namespace {

// Doubles in [-2^63, 2^63) convert to int64 without overflow.
bool FitsInt64(double x) { return std::isfinite(x) && x >= -0x1p63 && x < 0x1p63; }

}  // namespace

std::optional<std::string> OneDecimal(double x) {
    const double tenths = std::round(x * 10);  // std::round: half away from zero
    if (!FitsInt64(tenths)) return std::nullopt;
    const std::int64_t scaled = static_cast<std::int64_t>(tenths);
    // Magnitude as unsigned, so that -2^63 does not overflow; a negative number
    // keeps its sign also when it rounds to zero.
    const std::uint64_t magnitude =
        scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    std::string text = std::signbit(x) && x != 0 ? "-" : "";
    text += std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
    return text;
}

std::optional<std::int64_t> RoundToEven(double x) {
    const double rounded = std::nearbyint(x);  // the default rounding mode: ties to even
    if (!FitsInt64(rounded)) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::optional<std::string> WholeNumber(double x) {
    const std::optional<std::int64_t> n = RoundToEven(x);
    if (!n) return std::nullopt;
    return std::to_string(*n);
}

}  // namespace ExifNumbers
