// The changes a paste makes: the half-width mapping, the joining of PK results and the line
// break at the end.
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
  // A selection that ends at the last cell has no line break after it; the parse reads only
  // lines that end, so the last game would be stored but never counted.
  if (!text.empty() && text.back() != '\n') text += "\r\n";
  return text;
}

}  // namespace talvernix
