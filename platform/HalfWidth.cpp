// The half-width mapping, as a table over the double-byte codes of the code page.
#include "platform/HalfWidth.h"

#include <array>
#include <cstdint>

#include "platform/Cp932Table.h"

namespace talvernix {
namespace {

struct Half {
  std::uint8_t size = 0;  // 0: copy the character unchanged
  std::array<char, 2> bytes{};
};

using Row = std::array<Half, 256>;

// Full-width forms of the half-width katakana block U+FF61.. in its order.
constexpr std::u32string_view kKanaOrder =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    U"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr std::u32string_view kVoicable = U"カキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u32string_view kSemiVoicable = U"ハヒフヘホ";
constexpr char kVoicedMark = '\xDE';
constexpr char kSemiVoicedMark = '\xDF';

constexpr bool isLead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool isTrail(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

constexpr char halfKana(char32_t fullWidth) {
  auto k = kKanaOrder.find(fullWidth);
  return k == std::u32string_view::npos ? '\0' : static_cast<char>(0xA1 + k);
}

constexpr Half halfOf(char32_t cp) {
  Half h;
  if (cp < 0x3000 || (cp > 0x30FF && cp < 0xFF01) || cp > 0xFF5E) return h;
  if (cp >= 0xFF01 && cp <= 0xFF5E) {
    h.size = 1;
    h.bytes[0] = static_cast<char>(cp - 0xFEE0);
  } else if (cp == 0x3000) {
    h.size = 1;
    h.bytes[0] = ' ';
  } else if (char k = halfKana(cp)) {
    h.size = 1;
    h.bytes[0] = k;
  } else if (cp == U'ヴ') {
    h = {2, {halfKana(U'ウ'), kVoicedMark}};
  } else {
    for (char32_t base : kVoicable) {
      if (cp == base + 1) h = {2, {halfKana(base), kVoicedMark}};
    }
    for (char32_t base : kSemiVoicable) {
      if (cp == base + 2) h = {2, {halfKana(base), kSemiVoicedMark}};
    }
  }
  return h;
}

// Every double-byte code whose character has a half-width form gets it, so the NEC and IBM
// duplicates map as well. Built by the compiler: nothing is left to do at start.
constexpr int leadIndex(int lead) {
  return lead < 0xE0 ? lead - 0x81 : lead - 0xE0 + 0x1F;
}

constexpr bool rowHasHalf(int lead) {
  for (std::uint16_t cp : cp932table::kDouble[static_cast<size_t>(leadIndex(lead))])
    if (halfOf(cp).size != 0) return true;
  return false;
}

constexpr size_t countRows() {
  size_t rows = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead)
    if (isLead(static_cast<unsigned char>(lead)) && rowHasHalf(lead)) ++rows;
  return rows;
}

class HalfWidthTable {
 public:
  constexpr HalfWidthTable() {
    rowOf_.fill(-1);
    int next = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!isLead(static_cast<unsigned char>(lead)) || !rowHasHalf(lead)) continue;
      rowOf_[static_cast<size_t>(lead)] = static_cast<std::int8_t>(next);
      const auto& codes = cp932table::kDouble[static_cast<size_t>(leadIndex(lead))];
      for (size_t trail = 0x40; trail <= 0xFF; ++trail)
        rows_[static_cast<size_t>(next)][trail] = halfOf(codes[trail - 0x40]);
      ++next;
    }
  }

  const Half* find(unsigned char lead, unsigned char trail) const {
    const int row = rowOf_[lead];
    if (row < 0) return nullptr;
    const Half& h = rows_[static_cast<size_t>(row)][trail];
    return h.size ? &h : nullptr;
  }

 private:
  std::array<std::int8_t, 256> rowOf_{};
  std::array<Row, countRows()> rows_{};
};

constexpr HalfWidthTable kTable;

}  // namespace

std::string toHalfWidth(std::string_view text) {
  const HalfWidthTable& t = kTable;
  std::string out;
  out.reserve(text.size());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    size_t run = i;
    while (run < n && !isLead(static_cast<unsigned char>(text[run]))) ++run;
    out.append(text.data() + i, run - i);
    i = run;
    if (i >= n) break;
    auto lead = static_cast<unsigned char>(text[i]);
    // A lead byte without a valid trail stands alone, so a line end after it is kept.
    if (i + 1 >= n || !isTrail(static_cast<unsigned char>(text[i + 1]))) {
      out.push_back(text[i++]);
      continue;
    }
    if (const Half* h = t.find(lead, static_cast<unsigned char>(text[i + 1])))
      out.append(h->bytes.data(), h->size);
    else
      out.append(text.data() + i, 2);
    i += 2;
  }
  return out;
}

}  // namespace talvernix
