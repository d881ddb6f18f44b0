// The window's font names (Windows faces) and the installed fonts that stand in for them where
// they are missing: IPA fonts (Debian's fonts-ipafont) for the Japanese faces, DejaVu Sans for
// Tahoma. The window registers them with Qt; the SVG image names them after the face.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace talvernix {

struct FontStandIn {
  const char* family;        // UTF-8
  const char* replacements;  // comma-separated, best first
  bool serif;
};

inline constexpr FontStandIn kFontStandIns[] = {
    {"ＭＳ 明朝", "IPAMincho,IPAPMincho,IPAGothic", true},
    {"ＭＳ ゴシック", "IPAGothic,IPAPGothic", false},
    {"ＭＳ Ｐゴシック", "IPAPGothic,IPAGothic", false},
    {"メイリオ", "IPAPGothic,IPAGothic", false},
    {"Tahoma", "DejaVu Sans,IPAPGothic", false},
};

// The stand-ins of a face; null when it has none.
inline const FontStandIn* fontStandIn(std::string_view family) {
  for (const FontStandIn& s : kFontStandIns)
    if (family == s.family) return &s;
  return nullptr;
}

// The face, then its stand-ins and the generic family, each name in quote marks, as SVG and CSS
// list font families.
inline std::string fontFamilyList(const std::string& family, char quote) {
  const auto quoted = [quote](std::string_view name) { return quote + std::string(name) + quote; };
  std::string list = quoted(family);
  bool serif = false;
  if (const FontStandIn* s = fontStandIn(family)) {
    serif = s->serif;
    std::string_view rest = s->replacements;
    while (!rest.empty()) {
      const size_t comma = std::min(rest.find(','), rest.size());
      list += ", " + quoted(rest.substr(0, comma));
      rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
  }
  return list + (serif ? ", serif" : ", sans-serif");
}

}  // namespace talvernix
