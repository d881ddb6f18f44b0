// Number and result-mark texts shared by the tally and attendance views.
#include "views/Formats.h"

#include <array>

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
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

const std::string& resultMark(int code) {
  static const std::array<std::string, 4> kMarks = {cp932("◆"), cp932("▲"), cp932("△"),
                                                    cp932("〇")};
  static const std::string kNone;
  if (code < 0 || code > 3) return kNone;
  return kMarks[static_cast<size_t>(code)];
}

}  // namespace talvernix
