#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The number forms of the camera-data texts. A number that is not finite or
// does not fit a 64-bit integer once scaled gives no text (nullopt): its slot
// then keeps what it held.
namespace ExifNumbers {

// Fixed, one decimal, half away from zero, right-aligned in four characters.
std::optional<std::string> OneDecimal(double x);

// To nearest, ties to even.
std::optional<std::int64_t> RoundToEven(double x);

// Rounded to nearest (ties to even), in decimal without padding.
std::optional<std::string> WholeNumber(double x);

}  // namespace ExifNumbers
