// The window's font names (Windows faces) and the installed fonts that stand in for them where
// they are missing: IPA fonts (Debian's fonts-ipafont) for the Japanese faces, DejaVu Sans for
// Tahoma. The window registers them with Qt; the SVG image names them after the face.
#pragma once

#include <span>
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

}  // namespace talvernix
