// The half-width mapping of CP932 text, standing in for LCMapStringA with LCMAP_HALFWIDTH.
#pragma once

#include <string>
#include <string_view>

namespace talvernix {

// Full-width ASCII variants become ASCII, the ideographic space a blank, full-width katakana
// and the kana punctuation their half-width forms (voiced kana as two characters); every
// other character is copied. Double-byte characters are never split.
std::string toHalfWidth(std::string_view cp932Text);

}  // namespace talvernix
