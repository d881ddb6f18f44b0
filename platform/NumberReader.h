// Number reading in the manner of atol and sscanf, reporting whether a number was read.
// Digit runs too long for the type saturate instead of overflowing.
#pragma once

#include <optional>
#include <string_view>

namespace talvernix {

// Leading white space, an optional sign, then digits up to the first non-digit;
// nullopt when no digit follows.
std::optional<long> readLong(std::string_view text);
std::optional<int> readInt(std::string_view text);

// atol: 0 when no number is read.
inline int atolInt(std::string_view text) {
  return readInt(text).value_or(0);
}

// sscanf(text, "%d-%d"): true when both numbers were read; a and b are set only then.
bool scanScore(std::string_view text, int& a, int& b);

// sscanf(text, "(PK%d-%d)"): true when both numbers were read; a and b are set only then.
bool scanPk(std::string_view text, int& a, int& b);

}  // namespace talvernix
