// CP932 conversion through a table generated from glibc's CP932 converter, so the program
// loads no converter at start and builds where there is no iconv. Each unconvertible character
// becomes "?" and the conversion goes on, as the Windows code page conversions do.
#include "platform/Text.h"

#include <cstdint>

#include "platform/Cp932Table.h"

namespace talvernix {
namespace {

namespace table = cp932table;

bool isLead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

size_t asciiRun(std::string_view s, size_t i) {
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The character at s[i] when it is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF); sets its length. Returns 0 when it is not.
char32_t decodeUtf8(std::string_view s, size_t i, size_t& length) {
  const auto lead = static_cast<unsigned char>(s[i]);
  char32_t cp = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (s.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return cp;
}

// How much of a character that cannot convert one "?" stands for: the length its first byte
// announces, but never past a byte that begins another character or past the end.
size_t badUtf8Length(std::string_view s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  for (size_t k = 1; k < skip; ++k) {
    if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return k;
  }
  return skip;
}

}  // namespace

std::string cp932(std::string_view utf8Text) {
  size_t i = asciiRun(utf8Text, 0);
  if (i == utf8Text.size()) return std::string(utf8Text);
  std::string out;
  out.reserve(utf8Text.size());
  out.append(utf8Text.data(), i);
  while (i < utf8Text.size()) {
    size_t length = 0;
    const char32_t cp = decodeUtf8(utf8Text, i, length);
    std::uint16_t code = 0;
    if (cp >= 0x80 && cp <= 0xFFFF) code = table::kBlock[table::kPage[cp >> 8]][cp & 0xFF];
    if (code >= 0x100) {
      out.push_back(static_cast<char>(code >> 8));
      out.push_back(static_cast<char>(code & 0xFF));
    } else if (code != 0) {
      out.push_back(static_cast<char>(code));
    } else if (cp >= table::kDroppedFirst && cp <= table::kDroppedLast) {
      // glibc's converter drops tag characters silently; the output stays as it has been.
    } else {
      out.push_back('?');
      length = badUtf8Length(utf8Text, i);
    }
    i += length;
    const size_t run = asciiRun(utf8Text, i);
    out.append(utf8Text.data() + i, run - i);
    i = run;
  }
  return out;
}

std::string utf8(std::string_view cp932Text) {
  size_t i = asciiRun(cp932Text, 0);
  if (i == cp932Text.size()) return std::string(cp932Text);
  std::string out;
  out.reserve(cp932Text.size() * 3 / 2 + 8);
  out.append(cp932Text.data(), i);
  const size_t n = cp932Text.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(cp932Text[i]);
    char32_t cp = 0;
    if (!isLead(b)) {
      cp = table::kSingle[b - 0x80];
      i += 1;
    } else if (i + 1 < n) {
      // A lead byte takes the byte after it along even when the pair is no character.
      const auto trail = static_cast<unsigned char>(cp932Text[i + 1]);
      if (trail >= 0x40) cp = table::kDouble[b < 0xE0 ? b - 0x81 : b - 0xE0 + 0x1F][trail - 0x40];
      i += 2;
    } else {
      i += 1;
    }
    if (cp != 0)
      appendUtf8(out, cp);
    else
      out.push_back('?');
    const size_t run = asciiRun(cp932Text, i);
    out.append(cp932Text.data() + i, run - i);
    i = run;
  }
  return out;
}

size_t cp932CharLength(std::string_view text, size_t at) {
  return at + 1 < text.size() && isLead(static_cast<unsigned char>(text[at])) ? 2 : 1;
}

}  // namespace talvernix
