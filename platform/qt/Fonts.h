// Font names of the window and the installed fonts that stand in for them where they are missing.
#pragma once

#include <QFont>

namespace talvernix {

// Maps "ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "メイリオ" and "Tahoma" to installed
// fonts (IPA fonts, DejaVu Sans). Call once after the QApplication exists.
void registerFontSubstitutes();

// A font by its UTF-8 family name with the character height in pixels.
QFont pixelFont(const char* utf8Family, int pixelHeight, bool bold = false);

}  // namespace talvernix
