// Number and result-mark texts shared by the tally and attendance views.
#include "views/Formats.h"

#include <array>
#include <cmath>

#include "platform/Text.h"

namespace talvernix {

std::string formatThousands(long long value) {
  // Work on the magnitude as unsigned so the most negative value has one too.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (value < 0) out.push_back('-');
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three:
    // in 12345 that is at i = 2, giving "12,345". The test i > 0 keeps "123" from starting with
    // one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// Returns a reference to static strings, so it stays valid; codes outside 0 to 3 share one empty
// string.
const std::string& resultMark(int code) {
  static const std::array<std::string, 4> kMarks = {cp932("◆"), cp932("▲"), cp932("△"),
                                                    cp932("〇")};
  static const std::string kNone;
  if (code < 0 || code > 3) return kNone;
  return kMarks[static_cast<size_t>(code)];
}

std::string chancePercentText(double share) {
  if (share <= 0) return {};
  if (share >= 1) return "100";
  const double percent = share * 100;
  if (percent < 0.5) return "<1";
  if (percent >= 99.5) return ">99";
  return std::to_string(static_cast<int>(std::floor(percent + 0.5)));
}

std::string tenthsText(double value) {
  // Rounds to whole tenths first, so a carry reaches the integer part: 45.27 becomes 453 and
  // "45.3", 9.96 becomes 100 and "10.0".
  const auto tenths = static_cast<long long>(std::floor(value * 10 + 0.5));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace talvernix
