// The two changes a paste makes: the half-width mapping and the joining of PK results.
#include "matchdata/Paste.h"

#include "platform/HalfWidth.h"

namespace talvernix {

std::string normalizePastedText(std::string_view clipboardText) {
  std::string text = toHalfWidth(clipboardText.substr(0, clipboardText.find('\0')));
  constexpr std::string_view kPk = "(PK";
  // The line break before a PK result (CR LF) becomes a blank and a tab. Only a CR is blanked:
  // with a bare LF the byte before it is the score's last digit, which must stay.
  for (size_t i = text.find(kPk); i != std::string::npos; i = text.find(kPk, i + 1)) {
    if (i >= 2 && text[i - 2] == '\r') text[i - 2] = ' ';
    if (i >= 1) text[i - 1] = '\t';
  }
  return text;
}

}  // namespace talvernix
