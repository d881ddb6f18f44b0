// The mapping table is built once from the code page itself: every double-byte code is decoded
// together, so duplicate codes of the same character (NEC and IBM rows) map as well.
#include "platform/HalfWidth.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Text.h"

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

bool isLead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool isTrail(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

char halfKana(char32_t fullWidth) {
  auto k = kKanaOrder.find(fullWidth);
  return k == std::u32string_view::npos ? '\0' : static_cast<char>(0xA1 + k);
}

Half halfOf(char32_t cp) {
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

// Decodes one UTF-8 character at s[i], advancing i.
char32_t nextCodePoint(const std::string& s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = more == 0 ? b : b & (0x3F >> more);
  for (; more > 0 && i < s.size(); --more)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

class HalfWidthTable {
 public:
  HalfWidthTable() {
    rowOf_.fill(-1);
    std::string codes;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!isLead(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (!isTrail(static_cast<unsigned char>(trail))) continue;
        codes.push_back(static_cast<char>(lead));
        codes.push_back(static_cast<char>(trail));
      }
    }
    // Each code decodes to one character, or to one "?" when unassigned.
    const std::string decoded = utf8(codes);
    size_t pos = 0;
    for (size_t c = 0; c + 1 < codes.size() && pos < decoded.size(); c += 2) {
      Half h = halfOf(nextCodePoint(decoded, pos));
      if (h.size == 0) continue;
      auto lead = static_cast<unsigned char>(codes[c]);
      if (rowOf_[lead] < 0) {
        rowOf_[lead] = static_cast<int>(rows_.size());
        rows_.emplace_back();
      }
      rows_[static_cast<size_t>(rowOf_[lead])][static_cast<unsigned char>(codes[c + 1])] = h;
    }
  }

  const Half* find(unsigned char lead, unsigned char trail) const {
    int row = rowOf_[lead];
    if (row < 0) return nullptr;
    const Half& h = rows_[static_cast<size_t>(row)][trail];
    return h.size ? &h : nullptr;
  }

 private:
  std::array<int, 256> rowOf_{};
  std::vector<Row> rows_;
};

const HalfWidthTable& table() {
  static const HalfWidthTable t;
  return t;
}

}  // namespace

std::string toHalfWidth(std::string_view text) {
  const HalfWidthTable& t = table();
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
